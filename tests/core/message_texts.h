// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/properties.h"
#include "text/message_ids.h"

#include <string>

// Message texts for tests: every text is "#" and its id, so that a test
// sees which messages were joined; a message with arguments shows them too,
// after a blank.

namespace listrel::test {

// The places of a message's arguments, after its id.
inline std::string argumentsOf(int32_t id)
{
    switch (id) {
    case msg::NumberOutOfRange:
        return " %1-%2";
    case msg::SettingsReset:
        return " %1 %2";
    case msg::FaultSystemError:
    case msg::FaultTooLarge:
    case msg::FaultWrongVersion:
    case msg::FaultUnknownKind:
        return " %1";
    default:
        return {};
    }
}

inline void loadMessageIds(PProperties& props)
{
    std::string file = "Listrel 2002\r\n[English]1000000\r\n";
    for (int32_t id : msg::All)
        file += std::to_string(1000000 + id) + " #" + std::to_string(id) + argumentsOf(id) + "\r\n";
    props.Language.load(file);
}

inline std::string text(int32_t id)
{
    return "#" + std::to_string(id);
}

} // namespace listrel::test
