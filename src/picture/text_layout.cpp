#include "picture/text_layout.h"

namespace host::picture {

Label parseMnemonic(std::string_view raw)
{
    Label label;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '&' && i + 1 < raw.size()) {
            ++i;
            if (raw[i] != '&' && label.underline < 0)
                label.underline = static_cast<int>(label.text.size());
        }
        label.text += raw[i];
    }
    return label;
}

} // namespace host::picture
