/*
 * Keeps a headless renderer bound to its port; the declaration order destroys the binding before
 * the renderer it refers to.
 */
#include "platform/bind/PlatformPorts.h"

#include "platform/headless/HeadlessRenderer.h"

namespace {

class THeadlessScreen : public TBoundPorts {
    THeadlessRenderer Renderer;
    TPortBinding<IRenderer> RendererBinding{Renderer};
};

} // namespace

std::unique_ptr<TBoundPorts> BindHeadlessScreen() {
    return std::make_unique<THeadlessScreen>();
}
