#pragma once

#include <array>
#include <cstdint>

// Every message id the program asks the language file for, in one place.
// The list also drives the test that each language of the shipped file has
// a text for every id.

#define LISTREL_MESSAGES(X)                                                                        \
    X(DatabaseCannotOpen, 1012)   /* database.dat missing or unreadable; path and "." follow */    \
    X(FileCannotOpen, 1013)       /* a file that cannot be opened or has the wrong version */      \
    X(DatabaseDamaged, 1014)      /* database.dat cannot be read to the end */                     \
    X(DatabaseDamagedHint, 1015)  /* what to do about a damaged database */                        \
    X(FileCannotWrite, 1021)      /* a file that cannot be written; the path follows */            \
    X(NoticeTitle, 1046)          /* title of notices */                                           \
    X(LanguageFileMissing, 1055)  /* language.lng cannot be opened */                              \
    X(LanguageFileVersion, 1056)  /* language.lng has the wrong version */                         \
    X(WarningTitle, 1100)         /* title of warnings */                                          \
    X(QuestionTitle, 1101)        /* title of Yes/No questions */                                  \
    X(HelpCannotOpen, 1105)       /* the help pages cannot be shown; the path follows */           \
    X(PasswordNotKept, 1106)      /* no keychain keeps the mail password */

namespace listrel::msg {

#define LISTREL_MESSAGE_ENUM(name, id) name = id,
enum : int32_t { LISTREL_MESSAGES(LISTREL_MESSAGE_ENUM) };
#undef LISTREL_MESSAGE_ENUM

#define LISTREL_MESSAGE_ID(name, id) id,
inline constexpr std::array All = {LISTREL_MESSAGES(LISTREL_MESSAGE_ID)};
#undef LISTREL_MESSAGE_ID

} // namespace listrel::msg
