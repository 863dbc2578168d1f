#include "profile_store.h"

#include "profile_document.h"
#include "profile_file.h"
#include "profile_text.h"
#include "shown_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace plat {

using profile::Document;
using profile::FileIdentity;

namespace {

// A change made since the last flush. Names are trimmed; no key means the whole section, no
// value the key.
struct PendingWrite {
    std::string_view section;
    std::optional<std::string_view> key;
    std::optional<std::string_view> value;
};

bool apply(Document& document, const PendingWrite& write)
{
    if (!write.key) return document.removeSection(write.section);
    if (!write.value) return document.removeKey(write.section, *write.key);
    return document.setValue(write.section, *write.key, *write.value);
}

// The changes made since the last flush, kept so that they can be made again on the file as
// someone else has changed it. Their names and values are copied one after the other into one
// buffer, which keeps its room from flush to flush: once it has grown to what a save writes,
// recording a change allocates nothing.
class PendingWrites {
  public:
    bool empty() const { return writes_.empty(); }
    void clear()
    {
        writes_.clear();
        text_.clear();
    }

    void add(const PendingWrite& write)
    {
        Stored stored{take(write.section), {}, {}, write.key.has_value(), write.value.has_value()};
        if (write.key) stored.key = take(*write.key);
        if (write.value) stored.value = take(*write.value);
        writes_.push_back(stored);
    }

    template <typename Each> void forEach(Each each) const
    {
        for (const Stored& stored : writes_) {
            PendingWrite write{view(stored.section), std::nullopt, std::nullopt};
            if (stored.hasKey) write.key = view(stored.key);
            if (stored.hasValue) write.value = view(stored.value);
            each(write);
        }
    }

  private:
    struct Span {
        std::size_t start = 0;
        std::size_t size = 0;
    };
    struct Stored {
        Span section, key, value;
        bool hasKey = false;
        bool hasValue = false;
    };

    Span take(std::string_view text)
    {
        Span span{text_.size(), text.size()};
        text_.append(text);
        return span;
    }
    std::string_view view(Span span) const
    {
        return std::string_view(text_).substr(span.start, span.size);
    }

    std::string text_;
    std::vector<Stored> writes_;
};

// Copies as much of text as fits with its NUL; the count copied, NUL not counted.
int copyCut(std::string_view text, char* buffer, int size)
{
    std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

// Names, each with its NUL, then one more NUL. A list too long for the buffer is cut so that the
// last name that fits is cut short and followed by two NULs; the count is then size - 2.
int copyNameList(const std::vector<std::string_view>& names, char* buffer, int size)
{
    std::string list;
    for (std::string_view name : names) {
        list += name;
        list += '\0';
    }
    if (list.size() + 1 <= static_cast<std::size_t>(size)) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<int>(list.size());
    }
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::size_t count = static_cast<std::size_t>(size - 2);
    std::memcpy(buffer, list.data(), count);
    buffer[count] = '\0';
    buffer[count + 1] = '\0';
    return static_cast<int>(count);
}

unsigned leadingNumber(std::string_view text)
{
    unsigned number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    return number;
}

std::string describeWrite(const char* section, const char* key)
{
    std::string text = key ? "key \"" + shownText(key) + "\" in " : std::string();
    text += section ? "section [" + shownText(section) + "]" : std::string("no section");
    return text;
}

} // namespace

struct ProfileStore::Impl {
    std::filesystem::path file;
    ProfileReporter reporter;
    Document document;
    std::optional<FileIdentity> seen; // what the document was read from; none before a read
    int readError = 0;                // why the file cannot be read, 0 when it can
    PendingWrites pending;
    std::string lastReadReport;
    std::string lastFlushReport;
    bool oncePerTurn = false;    // see lookOncePerTurn()
    bool lookedThisTurn = false; // the file was looked at since the last flush

    void report(std::string_view message)
    {
        if (reporter) reporter(message);
    }
    std::string fileName() const { return file.empty() ? "WIN.INI" : file.filename().string(); }

    void sync(bool always = false);
    void reload(const FileIdentity& identity);
    bool flush();
    std::optional<std::string_view> refusal(const char* section, const char* key,
                                            const char* value) const;
};

// A store without a file stands for a WIN.INI that has no place on the disk (a symbolic link is
// where it would be): it reads as empty and is never written, so that nothing is made elsewhere.
void ProfileStore::Impl::sync(bool always)
{
    if (oncePerTurn && lookedThisTurn && !always) return;
    lookedThisTurn = true;
    FileIdentity identity = file.empty() ? FileIdentity{FileIdentity::Kind::Unreadable, EACCES}
                                         : profile::probeFile(file);
    if (seen && *seen == identity && readError == 0) return;
    reload(identity);
}

void ProfileStore::Impl::reload(const FileIdentity& identity)
{
    seen = identity;
    document = Document();
    readError = identity.kind == FileIdentity::Kind::Unreadable ? identity.error : 0;
    if (identity.kind == FileIdentity::Kind::Regular) {
        profile::ReadResult read = profile::readFile(file);
        readError = read.error;
        if (readError == 0) document = Document(read.bytes);
    }
    if (readError != 0) {
        std::string message = fileName() + " cannot be read (" +
                              std::system_category().message(readError) +
                              "): it reads as empty and is not written to until it can be read";
        if (message != lastReadReport) report(message);
        lastReadReport = std::move(message);
        return;
    }
    lastReadReport.clear();
    pending.forEach([this](const PendingWrite& write) { apply(document, write); });
}

// With nothing pending there is nothing to make durable, and no reason to look at the file.
bool ProfileStore::Impl::flush()
{
    if (pending.empty()) return true;
    // Looked at again whatever the turn saw, so that an outside edit is not written over.
    sync(true);
    std::optional<profile::ReplaceFailure> failed;
    if (readError != 0)
        failed = profile::ReplaceFailure{"the file cannot be read", false};
    else
        failed = profile::replaceFile(file, document.text());
    if (!failed || failed->replaced) seen = profile::probeFile(file);
    if (!failed) {
        pending.clear();
        lastFlushReport.clear();
        return true;
    }
    std::string message = fileName() + ": the changes were not saved, " + failed->reason +
                          "; they are kept for the next try";
    if (message != lastFlushReport) report(message);
    lastFlushReport = std::move(message);
    return false;
}

std::optional<std::string_view> ProfileStore::Impl::refusal(const char* section, const char* key,
                                                            const char* value) const
{
    if (section == nullptr) return "no section was named";
    if (auto problem = profile::sectionNameProblem(profile::trimBlanks(section)); !problem.empty())
        return problem;
    if (key == nullptr) return std::nullopt;
    if (auto problem = profile::keyNameProblem(profile::trimBlanks(key)); !problem.empty())
        return problem;
    if (value == nullptr) return std::nullopt;
    if (auto problem = profile::valueProblem(value); !problem.empty()) return problem;
    return std::nullopt;
}

ProfileStore::ProfileStore(std::filesystem::path file, ProfileReporter reporter)
    : impl_(std::make_unique<Impl>())
{
    impl_->file = std::move(file);
    impl_->reporter = std::move(reporter);
}

ProfileStore::~ProfileStore()
{
    try {
        impl_->flush();
    } catch (...) {
        // A store that goes away cannot tell anyone more than the reporter already has.
    }
}

void ProfileStore::setFile(std::filesystem::path file)
{
    // The same file again: the store notices outside changes by itself, and keeps what it could
    // not write yet for the next flush.
    if (file == impl_->file) return;
    if (!impl_->flush()) {
        impl_->report(impl_->fileName() +
                      ": the changes not saved are given up, another file is used from now on");
    }
    ProfileReporter reporter = std::move(impl_->reporter);
    bool oncePerTurn = impl_->oncePerTurn;
    impl_ = std::make_unique<Impl>();
    impl_->file = std::move(file);
    impl_->reporter = std::move(reporter);
    impl_->oncePerTurn = oncePerTurn;
}

const std::filesystem::path& ProfileStore::file() const
{
    return impl_->file;
}

int ProfileStore::getString(const char* section, const char* key, const char* defaultValue,
                            char* buffer, int size)
{
    impl_->sync();
    if (buffer == nullptr || size <= 0) return 0;
    if (key == nullptr) {
        std::vector<std::string_view> names;
        if (section != nullptr) names = impl_->document.keyNames(section);
        return copyNameList(names, buffer, size);
    }
    std::optional<std::string_view> found =
        section ? impl_->document.value(section, key) : std::nullopt;
    return copyCut(found ? *found : (defaultValue ? defaultValue : ""), buffer, size);
}

unsigned ProfileStore::getInt(const char* section, const char* key, int defaultValue)
{
    impl_->sync();
    std::optional<std::string_view> found =
        section && key ? impl_->document.value(section, key) : std::nullopt;
    if (!found || found->empty()) return static_cast<unsigned>(defaultValue);
    return leadingNumber(*found);
}

bool ProfileStore::writeString(const char* section, const char* key, const char* value)
{
    impl_->sync();
    if (auto problem = impl_->refusal(section, key, value)) {
        impl_->report(impl_->fileName() + ": refused to write " + describeWrite(section, key) +
                      ": " + std::string(*problem));
        return false;
    }
    if (impl_->readError != 0) return false;
    PendingWrite write{profile::trimBlanks(section), std::nullopt, std::nullopt};
    if (key) write.key = profile::trimBlanks(key);
    if (key && value) write.value = std::string_view(value);
    if (apply(impl_->document, write)) impl_->pending.add(write);
    return true;
}

bool ProfileStore::flush()
{
    bool done = impl_->flush();
    impl_->lookedThisTurn = false;
    return done;
}

void ProfileStore::lookOncePerTurn()
{
    impl_->oncePerTurn = true;
}

bool ProfileStore::dirty() const
{
    return !impl_->pending.empty();
}

std::optional<std::string> ProfileStore::value(std::string_view section, std::string_view key)
{
    impl_->sync(true);
    std::optional<std::string_view> found = impl_->document.value(section, key);
    return found ? std::optional<std::string>(*found) : std::nullopt;
}

std::vector<std::string> ProfileStore::keys(std::string_view section)
{
    impl_->sync(true);
    std::vector<std::string_view> names = impl_->document.keyNames(section);
    return {names.begin(), names.end()};
}

bool ProfileStore::hasSection(std::string_view section)
{
    impl_->sync(true);
    return impl_->document.hasSection(section);
}

} // namespace plat
