/*
 * Turns a parsed resource script into a flat list of encoded resources. compileScript reads and
 * parses the script, then passes each icon group to compileIconGroup, which loads its pixel files
 * and appends the group and its images; the dialogs follow. One image counter runs through all the
 * groups, so that no two share an id.
 */
#include "compile.h"

#include "error.h"
#include "resource_script.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rescomp {

namespace {

std::string quoted(const std::string& text)
{
    std::string literal = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') literal += '\\';
        literal += c;
    }
    return literal + "\"";
}

// Icon images are numbered from 1 across the whole script, in the order the groups name them.
void compileIconGroup(const IconGroupStatement& group, const std::filesystem::path& folder,
                      const std::string& scriptName, uint16_t& nextId,
                      std::vector<CompiledResource>& out)
{
    std::vector<PixelImage> images;
    std::vector<CompiledResource> imageResources;
    for (const std::string& file : group.imageFiles) {
        std::filesystem::path path = folder / file;
        std::string source;
        try {
            source = readTextFile(path);
        } catch (const std::runtime_error& error) {
            // readTextFile knows no line, so the error is raised again at the script line that
            // names the file.
            failAt(scriptName, group.line, error.what());
        }
        images.push_back(readPixelFile(source, file));
        uint16_t id = nextId++;
        imageResources.push_back(
            {"RT_ICON", "MAKEINTRESOURCE(" + std::to_string(id) + ")",
             "image " + std::to_string(id) + " of " + group.name + ", from " + file,
             encodeIconImage(images.back())});
    }
    // Built only once images has stopped growing, as the members point into it. The ids count back
    // from nextId: after three images with nextId at 6, they are 3, 4 and 5.
    std::vector<GroupMember> members;
    for (size_t i = 0; i < images.size(); ++i)
        members.push_back({&images[i], static_cast<uint32_t>(imageResources[i].bytes.size()),
                           static_cast<uint16_t>(nextId - images.size() + i)});
    out.push_back({"RT_GROUP_ICON", quoted(group.name), "icon group " + group.name,
                   encodeIconGroup(members)});
    // Moved only now, because the members above needed the size of each image's bytes.
    for (CompiledResource& image : imageResources) out.push_back(std::move(image));
}

} // namespace

std::string readTextFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.filename().string());
    std::ostringstream contents;
    // An empty file sets the failbit on contents, yet str() still returns an empty string.
    contents << in.rdbuf();
    return contents.str();
}

std::vector<CompiledResource> compileScript(const std::filesystem::path& script)
{
    std::string scriptName = script.filename().string();
    ResourceScript parsed = parseScript(readTextFile(script), scriptName);
    std::vector<CompiledResource> resources;
    uint16_t nextId = 1;
    for (const IconGroupStatement& group : parsed.iconGroups)
        compileIconGroup(group, script.parent_path(), scriptName, nextId, resources);
    for (const DialogStatement& dialog : parsed.dialogs)
        resources.push_back(
            {"RT_DIALOG", quoted(dialog.name), "dialog " + dialog.name, encodeDialog(dialog)});
    return resources;
}

} // namespace rescomp
