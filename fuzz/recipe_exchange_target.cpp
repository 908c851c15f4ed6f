// A recipe exchange file from outside: the version, then a recipe tree whose
// ingredients name their products instead of linking them. Any bytes either
// read or raise the reader's own error, and what reads holds exactly the
// records its count announced.

#include "io/database_file.h"
#include "model/byte_stream.h"
#include "model/item_tree.h"
#include "model/tree_stream.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace listrel;
    try {
        ByteReader in({reinterpret_cast<const char*>(data), size});
        if (in.i32() != FileVersion)
            return 0;
        const int32_t announced = ByteReader(in).i32(); // peeked: readTree reads the count itself
        const auto root = readTree(in, TreeShape::Recipes);
        if (countNodes(root->FirstChild, false) != announced)
            std::abort();
    } catch (const StreamReadError&) {
    }
    return 0;
}
