// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/node_memory.h"

#include <array>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define LISTREL_NODES_FROM_THE_GENERAL_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LISTREL_NODES_FROM_THE_GENERAL_ALLOCATOR 1
#endif
#endif

namespace listrel::nodeMemory {

#if defined(LISTREL_NODES_FROM_THE_GENERAL_ALLOCATOR)

void* take(std::size_t size)
{
    return ::operator new(size);
}

void give(void* node, std::size_t) noexcept
{
    ::operator delete(node);
}

#else

namespace {

// Places are multiples of 16 bytes, which keeps every member aligned.
constexpr std::size_t Granule = 16;
// The largest node is a recipe of 280 bytes; anything larger comes from the general allocator.
constexpr std::size_t LargestPlace = 512;
constexpr std::size_t BlockSize = std::size_t{2} << 20;

struct FreePlace {
    FreePlace* next;
};

std::size_t sizeClass(std::size_t size)
{
    return (size + Granule - 1) / Granule;
}

// Trivially destructible: the blocks outlive the thread, since nodes may.
class Places {
public:
    void* take(std::size_t size)
    {
        FreeList& free = free_[sizeClass(size)];
        if (FreePlace* place = free.first) {
            free.first = place->next;
            // The next place is read at the next take; after a large tree was
            // freed it is no longer in the cache, so it is fetched meanwhile.
            if (place->next)
                __builtin_prefetch(place->next);
            return place;
        }
        const std::size_t bytes = sizeClass(size) * Granule;
        if (static_cast<std::size_t>(end_ - next_) < bytes)
            newBlock();
        void* place = next_;
        next_ += bytes;
        return place;
    }

    void give(void* node, std::size_t size) noexcept
    {
        auto* place = static_cast<FreePlace*>(node);
        place->next = nullptr;
        FreeList& free = free_[sizeClass(size)];
        if (free.first)
            free.last->next = place;
        else
            free.first = place;
        free.last = place;
    }

private:
    // Places are taken in the order they were freed: a tree freed and one
    // made after it then lie in memory in the same order as they are walked.
    struct FreeList {
        FreePlace* first = nullptr;
        FreePlace* last = nullptr;
    };

    void newBlock()
    {
#if defined(__linux__)
        // Its pages all at once rather than one fault every 4 KB. Huge pages
        // would spare more on a quiet system, but on a busy one the kernel
        // may stop to compact memory for each.
        void* block =
            ::mmap(nullptr, BlockSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
#else
        void* block = std::aligned_alloc(Granule, BlockSize);
        if (!block)
            throw std::bad_alloc();
#endif
        next_ = static_cast<char*>(block);
        end_ = next_ + BlockSize;
    }

    std::array<FreeList, LargestPlace / Granule + 1> free_{};
    char* next_ = nullptr;
    char* end_ = nullptr;
};

thread_local Places places;

} // namespace

void* take(std::size_t size)
{
    return size <= LargestPlace ? places.take(size) : ::operator new(size);
}

void give(void* node, std::size_t size) noexcept
{
    if (size <= LargestPlace)
        places.give(node, size);
    else
        ::operator delete(node);
}

#endif

} // namespace listrel::nodeMemory
