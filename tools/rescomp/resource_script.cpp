/*
 * Parses the tokens of a script by recursive descent, looking one token ahead, into plain
 * structures of icon groups and dialogs. Each statement starts with a name, and the keyword after
 * it picks the method that reads the rest. The methods share one position in the token list, which
 * moves forward only through take, so each must leave it just after what it has read. The first
 * mistake ends the parse through failAt, and no partial result is returned.
 */
#include "resource_script.h"

#include "constants.h"
#include "error.h"
#include "resource_lexer.h"

#include <strings.h>

namespace rescomp {

namespace {

bool isKeyword(const Token& token, const char* keyword)
{
    return token.kind == TokenKind::Word && strcasecmp(token.text.c_str(), keyword) == 0;
}

class Parser {
  public:
    // The whole source is split into tokens here, so a malformed token on the last line is
    // reported before any grammar error on the first.
    Parser(std::string_view source, const std::string& file)
        : tokens_(tokenize(source, file)), file_(file)
    {
    }

    ResourceScript run()
    {
        ResourceScript script;
        while (peek().kind != TokenKind::Finish) statement(script);
        return script;
    }

  private:
    const Token& peek() const { return tokens_[at_]; }
    // Never steps past Finish, which keeps peek within the list however often this is called at
    // the end.
    Token take() { return peek().kind == TokenKind::Finish ? peek() : tokens_[at_++]; }

    [[noreturn]] void failHere(const std::string& what) { failAt(file_, peek().line, what); }

    Token expect(TokenKind kind, const std::string& what)
    {
        if (peek().kind != kind) failHere("expected " + what + ", found " + describe(peek()));
        return take();
    }

    bool takeComma()
    {
        if (peek().kind != TokenKind::Comma) return false;
        take();
        return true;
    }

    void statement(ResourceScript& script)
    {
        if (peek().kind != TokenKind::Word && peek().kind != TokenKind::Text)
            failHere("expected a resource name, found " + describe(peek()));
        // The name is taken before any keyword is looked at, so a resource may itself be called
        // ICON or DIALOG.
        Token name = take();
        if (isKeyword(peek(), "ICON")) {
            take();
            // Claimed before the body is read, so a duplicate is reported ahead of mistakes inside
            // it. Icon groups and dialogs have separate lists and may share a name.
            claimName(iconNames_, name, "icon group");
            script.iconGroups.push_back(iconGroup(name));
        } else if (isKeyword(peek(), "DIALOG")) {
            take();
            claimName(dialogNames_, name, "dialog");
            script.dialogs.push_back(dialog(name));
        } else {
            failHere("expected ICON or DIALOG after '" + name.text + "', found " +
                     describe(peek()));
        }
    }

    IconGroupStatement iconGroup(const Token& name)
    {
        IconGroupStatement group{name.text, {}, name.line};
        // At least one file is required, and a comma promises another, so a trailing comma is an
        // error.
        do {
            group.imageFiles.push_back(expect(TokenKind::Text, "a pixel file name in quotes").text);
        } while (takeComma());
        return group;
    }

    DialogStatement dialog(const Token& name)
    {
        DialogStatement dialog;
        dialog.name = name.text;
        dialog.style = defaultDialogStyle();
        dialog.x = coordinate("the dialog's x");
        dialog.y = afterComma("the dialog's y");
        dialog.cx = afterComma("the dialog's width");
        dialog.cy = afterComma("the dialog's height");
        // STYLE and CAPTION may come in either order or be left out; if one is repeated, the last
        // wins.
        for (;;) {
            if (isKeyword(peek(), "STYLE")) {
                take();
                // Replaces the default style entirely, whereas a control's style is added to its
                // default.
                dialog.style = styleExpression();
            } else if (isKeyword(peek(), "CAPTION")) {
                take();
                dialog.caption = expect(TokenKind::Text, "the caption in quotes").text;
            } else {
                break;
            }
        }
        expect(TokenKind::Begin, "STYLE, CAPTION, BEGIN or {");
        while (peek().kind != TokenKind::End) {
            // Without this test, control would meet Finish and complain about a missing control
            // rather than the missing END.
            if (peek().kind == TokenKind::Finish) failHere("the dialog has no END");
            dialog.controls.push_back(control());
        }
        take();
        // Checked once all controls are read, so the error names the line where the dialog starts,
        // not the current one.
        if (dialog.controls.size() > 255)
            failAt(file_, name.line, "a dialog holds 255 controls at most");
        return dialog;
    }

    // Resources are found by type and name, so a second one of the same kind and name could never
    // be reached.
    void claimName(std::vector<Token>& taken, const Token& name, const std::string& kind)
    {
        // Case is ignored and quotes are already gone, so Main, MAIN and "main" all clash.
        for (const Token& earlier : taken)
            if (strcasecmp(earlier.text.c_str(), name.text.c_str()) == 0)
                failAt(file_, name.line,
                       "the " + kind + " '" + name.text + "' is already defined at line " +
                           std::to_string(earlier.line));
        taken.push_back(name);
    }

    void comma() { expect(TokenKind::Comma, "','"); }

    int afterComma(const std::string& what)
    {
        comma();
        return coordinate(what);
    }

    // The order is text (for kinds that have one), id, x, y, width, height, then an optional
    // style. With a text, the values "OK", 1, 10, 20, 50, 14 give id 1 at 10,20, sized 50 by 14,
    // with the default style unchanged.
    ControlStatement control()
    {
        const ControlKind* kind =
            peek().kind == TokenKind::Word ? findControlKind(peek().text) : nullptr;
        if (!kind)
            failHere("expected a control (CTEXT, LTEXT, ICON, DEFPUSHBUTTON, PUSHBUTTON, "
                     "CHECKBOX or EDITTEXT), found " +
                     describe(peek()));
        take();
        ControlStatement control;
        control.classCode = kind->classCode;
        control.style = kind->defaultStyle;
        if (kind->hasText) {
            if (peek().kind != TokenKind::Text && peek().kind != TokenKind::Word)
                failHere("expected the control's text, found " + describe(peek()));
            // A bare word is stored just like a quoted text and is not looked up as a constant.
            control.text = take().text;
            comma();
        }
        control.id = identifier();
        control.x = afterComma("the control's x");
        control.y = afterComma("the control's y");
        // Width and height go together: with no comma after y both stay 0, but a comma makes both
        // required.
        if (kind->sizeOptional && peek().kind != TokenKind::Comma) return control;
        control.cx = afterComma("the control's width");
        control.cy = afterComma("the control's height");
        // Bits are only added, so a script can't switch off a bit of the kind's default style.
        if (takeComma()) control.style |= styleExpression();
        return control;
    }

    // A number or a constant, whole.
    long value(const std::string& what)
    {
        if (peek().kind == TokenKind::Number) return take().number;
        if (peek().kind == TokenKind::Word) {
            if (std::optional<uint32_t> constant = findConstant(peek().text)) {
                take();
                return static_cast<long>(*constant);
            }
            failHere("unknown name '" + peek().text + "'");
        }
        failHere("expected " + what + ", found " + describe(peek()));
    }

    int coordinate(const std::string& what)
    {
        long number = value(what);
        // The bounds are those of a signed 16-bit value; sizes pass through here as well as
        // positions.
        if (number < -32768 || number > 32767) failHere(what + " does not fit in 16 bits");
        return static_cast<int>(number);
    }

    // Control ids are 16-bit words: -1, the id of controls that nothing asks for, is 0xFFFF.
    int identifier()
    {
        long number = value("the control's id");
        // Accepts both the signed and the unsigned reading of a 16-bit word, and the mask makes
        // them one: -2 and 65534 both give 65534.
        if (number < -32768 || number > 65535) failHere("the control's id does not fit in 16 bits");
        return static_cast<int>(number & 0xFFFF);
    }

    uint32_t styleExpression()
    {
        // The cast wraps a negative number modulo 2^32, so -1 sets every bit. Terms are joined by
        // OR: 0x10 | 0x3 gives 0x13.
        uint32_t style = static_cast<uint32_t>(value("a style"));
        while (peek().kind == TokenKind::Bar) {
            take();
            style |= static_cast<uint32_t>(value("a style after '|'"));
        }
        return style;
    }

    std::vector<Token> tokens_;
    const std::string& file_;
    // Whole tokens are kept, not just names, because the duplicate error quotes the line of the
    // earlier definition.
    std::vector<Token> iconNames_;
    std::vector<Token> dialogNames_;
    size_t at_ = 0;
};

} // namespace

ResourceScript parseScript(std::string_view source, const std::string& file)
{
    return Parser(source, file).run();
}

} // namespace rescomp
