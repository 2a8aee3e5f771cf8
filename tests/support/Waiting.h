#pragma once
// Waiting for what another process or thread brings about: the condition asked again a step
// apart, up to a bound, so that a test that waits in vain fails instead of hanging.

#include <chrono>
#include <functional>

// Whether the condition holds, asked at once, after each step up to the bound and once more at
// the bound. The steps are counted, not timed: a slow condition makes the wait longer.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound,
               std::chrono::milliseconds step);
