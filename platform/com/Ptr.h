// An owning reference to a library object: releases it when it goes out of scope, so no
// object outlives the routine that created it.
#pragma once

#include <utility>

namespace com {

template <class T>
class Ptr {
public:
    Ptr() = default;
    // Takes over one reference that the caller already holds (as a factory hands it out).
    explicit Ptr(T* adopted) : p_(adopted) {}
    Ptr(const Ptr& other) : p_(other.p_)
    {
        if (p_)
            p_->AddRef();
    }
    Ptr(Ptr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Ptr() { reset(); }

    void reset()
    {
        if (T* p = std::exchange(p_, nullptr))
            p->Release();
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace com
