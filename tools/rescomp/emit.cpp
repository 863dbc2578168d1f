/*
 * Builds the generated source as one string in two passes over the resources: first an array for
 * each, then a table row for each. Both passes form the array's name from the resource's index, so
 * they must number alike.
 */
#include "emit.h"

#include <cstdio>

namespace rescomp {

namespace {

std::string byteArray(const std::string& name, const Bytes& bytes)
{
    std::string text = "const BYTE " + name + "[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
        char hex[8];
        // Each byte takes five characters and the closing NUL, which fits the buffer of eight.
        std::snprintf(hex, sizeof(hex), "0x%02X,", bytes[i]);
        // A new line starts at bytes 0, 12, 24 and so on.
        text += (i % 12 == 0 ? "\n    " : " ") + std::string(hex);
    }
    return text + "\n};\n";
}

} // namespace

std::string emitSource(const std::vector<CompiledResource>& resources, const std::string& tableName,
                       const std::string& scriptName)
{
    std::string text = "// Made by rescomp from " + scriptName +
                       ": edit the resource script and its pixel files, not this file.\n"
                       "#include <windows.h>\n\nnamespace {\n\n";
    for (size_t i = 0; i < resources.size(); ++i)
        text += "// " + resources[i].description + "\n" +
                byteArray("resource" + std::to_string(i), resources[i].bytes) + "\n";
    // A const object at namespace scope is local to its source file in C++, so extern is needed
    // for other files to link to the table.
    text += "} // namespace\n\nextern const RESOURCEENTRY " + tableName + "[] = {\n";
    for (size_t i = 0; i < resources.size(); ++i) {
        std::string data = "resource" + std::to_string(i);
        text += "    {" + resources[i].type + ", " + resources[i].name + ", " + data + ", sizeof(" +
                data + ")},\n";
    }
    return text + "    {NULL, NULL, NULL, 0},\n};\n";
}

} // namespace rescomp
