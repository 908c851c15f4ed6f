#include "properties.h"

namespace listrel {

std::string PProperties::getMsg(int32_t id) const
{
    if (const std::string* text = Language.find(LanguageOffset, id))
        return *text;
    if (prompter)
        prompter->information("String not found: " + std::to_string(id));
    return {};
}

} // namespace listrel
