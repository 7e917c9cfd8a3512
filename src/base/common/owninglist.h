#pragma once

#include <memory>
#include <vector>

/// A list that owns its items, each at a fixed address for as long as it is in the list, looked up by
/// index with the list's own error for an index out of range.
template <typename T>
class TOwningList
{
public:
    int Count() const { return int(FItems.size()); }
    T &Items(int index) const
    {
        if (index < 0 || index >= Count())
            NoItem(index);
        return *FItems[size_t(index)];
    }
    void Clear() { FItems.clear(); }
    /// Drops the items from `count` on.
    void Truncate(int count)
    {
        if (count >= 0 && count < Count())
            FItems.resize(size_t(count));
    }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    TOwningList() = default;
    TOwningList(TOwningList &&) = default; // the items keep their addresses
    TOwningList &operator=(TOwningList &&) = default;
    virtual ~TOwningList() = default;

    T &Append()
    {
        FItems.push_back(std::make_unique<T>());
        return *FItems.back();
    }
    /// Raises the list's error for an index out of range.
    [[noreturn]] virtual void NoItem(int index) const = 0;

    std::vector<std::unique_ptr<T>> FItems;
};
