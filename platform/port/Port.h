#pragma once
// Program-wide binding of each port to its adapter. The composition root of a program binds
// the adapters at start; a test binds fakes for its own duration with TPortBinding.

#include "core/Errors.h"

template <class P> inline P* gBoundPort = nullptr;

template <class P> P& Port() {
    if (!gBoundPort<P>)
        throw Exception(u"No adapter is bound for a platform interface this operation needs");
    return *gBoundPort<P>;
}

template <class P> bool PortBound() {
    return gBoundPort<P> != nullptr;
}

template <class P> void BindPort(P* adapter) {
    gBoundPort<P> = adapter;
}

// Binds an adapter for the lifetime of the object and restores the previous one.
template <class P> class TPortBinding {
public:
    explicit TPortBinding(P& adapter) : FPrevious(gBoundPort<P>) { gBoundPort<P> = &adapter; }
    ~TPortBinding() { gBoundPort<P> = FPrevious; }
    TPortBinding(const TPortBinding&) = delete;
    TPortBinding& operator=(const TPortBinding&) = delete;

private:
    P* FPrevious;
};

// The adapters of a program, bound to their ports for as long as the object lives (made by the
// program's composition root).
class TBoundPorts {
public:
    virtual ~TBoundPorts() = default;
};
