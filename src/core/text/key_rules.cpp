#include "text/key_rules.h"

#include <algorithm>

namespace listrel {

namespace {

bool isSeparator(QChar c)
{
    return c == u'.' || c == u',';
}

} // namespace

bool acceptsKey(KeyRule rule, QStringView kept, QChar typed)
{
    if (typed >= u'0' && typed <= u'9')
        return true;
    if (rule == KeyRule::Digits || !isSeparator(typed))
        return false;
    return std::none_of(kept.begin(), kept.end(), isSeparator);
}

} // namespace listrel
