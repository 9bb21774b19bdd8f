#pragma once
// Sets of an enumeration and the bounds of an enumeration.
//
// An enumeration states its last value once, beside its declaration and in the same namespace:
//     enum TXJMonth : std::uint8_t { mJan, ..., mTot };
//     PLAT_ENUM_HIGH(TXJMonth, mTot)
// plat::High<E>(), plat::EnumCount<E> and plat::EnumValues<E>() then work for it, and a TSet<E> takes
// exactly as many bits as the enumeration has values (256, the most a one-byte enumeration can hold,
// when no last value was stated).
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "Plat.Exceptions.h"

#define PLAT_ENUM_HIGH(E, last) \
    [[maybe_unused]] constexpr E PlatEnumHigh(E) noexcept { return last; }

namespace plat {

template <class E>
concept EnumWithHigh = std::is_enum_v<E> && requires(E e)
{
    {
        PlatEnumHigh(e)
        } -> std::same_as<E>;
};

template <EnumWithHigh E>
constexpr E Low() noexcept
{
    return E{};
}

template <EnumWithHigh E>
constexpr E High() noexcept
{
    return PlatEnumHigh(E{});
}

template <EnumWithHigh E>
inline constexpr std::size_t EnumCount = static_cast<std::size_t>(PlatEnumHigh(E{})) + 1;

// Every value of an enumeration in order: for (TXJMonth m : plat::EnumValues<TXJMonth>()) ...
template <EnumWithHigh E>
class EnumValueRange {
public:
    class iterator {
    public:
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        constexpr iterator() = default;
        constexpr explicit iterator(std::size_t i) : FIndex(i) {}
        constexpr E operator*() const { return static_cast<E>(FIndex); }
        constexpr iterator& operator++()
        {
            ++FIndex;
            return *this;
        }
        constexpr iterator operator++(int)
        {
            iterator t = *this;
            ++FIndex;
            return t;
        }
        constexpr bool operator==(const iterator&) const = default;

    private:
        std::size_t FIndex = 0;
    };
    constexpr iterator begin() const { return iterator(0); }
    constexpr iterator end() const { return iterator(EnumCount<E>); }
    constexpr std::size_t size() const { return EnumCount<E>; }
};

template <EnumWithHigh E>
constexpr EnumValueRange<E> EnumValues() noexcept
{
    return {};
}

namespace detail {
template <class E>
constexpr std::size_t SetBits()
{
    if constexpr (EnumWithHigh<E>) {
        return EnumCount<E>;
    } else {
        static_assert(sizeof(std::underlying_type_t<E>) == 1,
                      "a set of a wider enumeration needs its last value (PLAT_ENUM_HIGH)");
        return 256;
    }
}
[[noreturn]] inline void RaiseSetRange(std::size_t value, std::size_t bits)
{
    throw ERangeError("Valeur hors de l'ensemble : " + std::to_string(value) + " (maximum " + std::to_string(bits - 1) +
                      ")");
}
}   // namespace detail

// A set of values of one enumeration, as a bit per value. Iteration yields the members in ascending order.
template <class E>
requires std::is_enum_v<E>
class TSet {
public:
    static constexpr std::size_t Bits = detail::SetBits<E>();

    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items)
    {
        for (E e : items) Include(e);
    }
    // Every value from lo to hi, both included; empty when hi < lo.
    static constexpr TSet Range(E lo, E hi)
    {
        TSet s;
        for (std::size_t i = Index(lo); i <= Index(hi); ++i) s.Include(static_cast<E>(i));
        return s;
    }
    static constexpr TSet All() { return Range(E{}, static_cast<E>(Bits - 1)); }

    constexpr bool Contains(E e) const
    {
        const std::size_t i = Index(e);
        return i < Bits && (FWords[i / 64] >> (i % 64) & 1u) != 0;
    }
    // Raises ERangeError for a value beyond the enumeration's last one.
    constexpr TSet& Include(E e)
    {
        const std::size_t i = Checked(e);
        FWords[i / 64] |= std::uint64_t(1) << (i % 64);
        return *this;
    }
    constexpr TSet& Exclude(E e)
    {
        const std::size_t i = Index(e);
        if (i < Bits) FWords[i / 64] &= ~(std::uint64_t(1) << (i % 64));
        return *this;
    }
    constexpr void Clear() { FWords = {}; }
    constexpr bool Empty() const
    {
        for (auto w : FWords)
            if (w) return false;
        return true;
    }
    constexpr std::size_t Count() const
    {
        std::size_t n = 0;
        for (auto w : FWords)
            for (; w; w &= w - 1) ++n;
        return n;
    }

    constexpr TSet& operator+=(const TSet& o)
    {
        for (std::size_t k = 0; k < Words; ++k) FWords[k] |= o.FWords[k];
        return *this;
    }
    constexpr TSet& operator-=(const TSet& o)
    {
        for (std::size_t k = 0; k < Words; ++k) FWords[k] &= ~o.FWords[k];
        return *this;
    }
    constexpr TSet& operator*=(const TSet& o)
    {
        for (std::size_t k = 0; k < Words; ++k) FWords[k] &= o.FWords[k];
        return *this;
    }
    friend constexpr TSet operator+(TSet a, const TSet& b) { return a += b; }   // union
    friend constexpr TSet operator-(TSet a, const TSet& b) { return a -= b; }   // difference
    friend constexpr TSet operator*(TSet a, const TSet& b) { return a *= b; }   // intersection
    friend constexpr bool operator==(const TSet&, const TSet&) = default;
    // Subset and superset.
    friend constexpr bool operator<=(const TSet& a, const TSet& b) { return (a - b).Empty(); }
    friend constexpr bool operator>=(const TSet& a, const TSet& b) { return (b - a).Empty(); }

    // The set as a bit mask (value i at bit i), for sets stored as integers; only for up to 64 values.
    constexpr std::uint64_t ToBits() const requires(Bits <= 64) { return FWords[0]; }
    static constexpr TSet FromBits(std::uint64_t bits) requires(Bits <= 64)
    {
        TSet s;
        s.FWords[0] = Bits == 64 ? bits : bits & ((std::uint64_t(1) << Bits) - 1);
        return s;
    }

    class iterator {
    public:
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        constexpr iterator() = default;
        constexpr iterator(const TSet* s, std::size_t i) : FSet(s), FIndex(i) { Skip(); }
        constexpr E operator*() const { return static_cast<E>(FIndex); }
        constexpr iterator& operator++()
        {
            ++FIndex;
            Skip();
            return *this;
        }
        constexpr iterator operator++(int)
        {
            iterator t = *this;
            ++*this;
            return t;
        }
        constexpr bool operator==(const iterator& o) const { return FIndex == o.FIndex; }

    private:
        constexpr void Skip()
        {
            while (FIndex < Bits && !FSet->Contains(static_cast<E>(FIndex))) ++FIndex;
        }
        const TSet* FSet = nullptr;
        std::size_t FIndex = Bits;
    };
    constexpr iterator begin() const { return iterator(this, 0); }
    constexpr iterator end() const { return iterator(this, Bits); }

private:
    static constexpr std::size_t Words = (Bits + 63) / 64;
    static constexpr std::size_t Index(E e)
    {
        return static_cast<std::size_t>(static_cast<std::underlying_type_t<E>>(e));
    }
    static constexpr std::size_t Checked(E e)
    {
        const std::size_t i = Index(e);
        if (i >= Bits) detail::RaiseSetRange(i, Bits);
        return i;
    }
    std::array<std::uint64_t, Words> FWords{};
};

}   // namespace plat
