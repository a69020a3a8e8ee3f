/*
 * Holds trivially copyable values in one malloc-family block that the object alone owns. append()
 * doubles the room when it is full, and reserve() is the one place that allocates. Copies get a
 * block of their own, while moves only exchange pointers and counts through swap(). Growth may
 * move the block, so pointers, references and iterators taken earlier do not outlast it.
 */
#pragma once

#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

// An array of plain values that grows by realloc(): a large one is moved
// by remapping its pages, never copied, so growing a million values holds
// them once, not twice as a copying vector does for a moment.
template<typename T> class GrowingArray
{
    static_assert(std::is_trivially_copyable_v<T>, "moved as bytes");

public:
    GrowingArray() = default;
    ~GrowingArray() { std::free(values); }
    // The member initialisers have already made this array empty, so assignment can clear it
    // first.
    GrowingArray(const GrowingArray &other) { *this = other; }
    GrowingArray(GrowingArray &&other) noexcept { swap(other); }
    GrowingArray &operator=(const GrowingArray &other)
    {
        if (this != &other) {
            clear();
            reserve(other.count);
            // An empty source may have a null pointer, which memcpy() must not be given even for
            // zero bytes.
            if (other.count > 0)
                std::memcpy(
                    static_cast<void *>(values), other.values, size_t(other.count) * sizeof(T));
            count = other.count;
        }
        return *this;
    }
    GrowingArray &operator=(GrowingArray &&other) noexcept
    {
        // Going through a temporary frees the old block on return and leaves other empty;
        // self-move gets its values back.
        GrowingArray gone;
        gone.swap(other);
        swap(gone);
        return *this;
    }
    void swap(GrowingArray &other) noexcept
    {
        std::swap(values, other.values);
        std::swap(count, other.count);
        std::swap(room, other.room);
    }

    void append(const T &value)
    {
        if (count == room)
            grow();
        std::memcpy(static_cast<void *>(values + count), &value, sizeof(T));
        ++count;
    }
    int size() const { return count; }
    const T &at(int i) const
    {
        Q_ASSERT(i >= 0 && i < count);
        return values[i];
    }
    T &operator[](int i)
    {
        Q_ASSERT(i >= 0 && i < count);
        return values[i];
    }
    T *begin() { return values; }
    T *end() { return values + count; }
    const T *begin() const { return values; }
    const T *end() const { return values + count; }
    // Empties it and gives its memory back.
    void clear()
    {
        std::free(values);
        values = nullptr;
        count = room = 0;
    }

private:
    void grow()
    {
        // Doubling must stay within int: a room of 2^30 is refused here, as 2^31 would overflow.
        if (room > std::numeric_limits<int>::max() / 2)
            qBadAlloc();
        reserve(room == 0 ? 1024 : room * 2);
    }
    void reserve(int larger)
    {
        if (larger <= room)
            return;
        // With a null pointer realloc() allocates afresh, which serves the first growth. On
        // failure the old block is still held by values.
        void *moved = std::realloc(values, size_t(larger) * sizeof(T));
        if (!moved)
            qBadAlloc();
        values = static_cast<T *>(moved);
        room = larger;
    }

    T *values = nullptr;
    int count = 0;
    int room = 0;
};
