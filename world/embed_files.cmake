# Writes every file below SOURCE_DIR into OUTPUT, a C++ source that defines the table of
# default_world.h. Run as: cmake -DSOURCE_DIR=... -DOUTPUT=... -P embed_files.cmake
if(NOT SOURCE_DIR OR NOT OUTPUT)
  message(FATAL_ERROR "embed_files.cmake needs SOURCE_DIR and OUTPUT")
endif()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES false ${SOURCE_DIR}/*)
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "${SOURCE_DIR} holds no files to embed")
endif()

# CMake's regular expressions have no counted repeats, so a row of sixteen bytes is spelled out.
string(REPEAT "0x..," 16 row)

set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
  file(READ ${SOURCE_DIR}/${file} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  if(size EQUAL 0)
    set(bytes "0")
  else()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(${row})" "\\1\n    " bytes "${bytes}")
    string(STRIP "${bytes}" bytes)
  endif()
  string(REPLACE "\\" "\\\\" name "${file}")
  string(REPLACE "\"" "\\\"" name "${name}")
  string(APPEND arrays "const unsigned char kFile${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${name}\", kFile${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE ${OUTPUT} "// Made by embed_files.cmake from the files of the default world; edit those instead.
#include \"default_world.h\"

namespace cli {

namespace {

${arrays}
const EmbeddedFile kFiles[] = {
${entries}};

} // namespace

const EmbeddedFile* defaultWorldFiles() { return kFiles; }

std::size_t defaultWorldFileCount() { return sizeof kFiles / sizeof kFiles[0]; }

} // namespace cli
")
