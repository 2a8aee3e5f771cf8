#include "tests/support/Waiting.h"

#include <thread>

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound,
               std::chrono::milliseconds step) {
    for (auto waited = std::chrono::milliseconds::zero(); waited < bound; waited += step) {
        if (condition())
            return true;
        std::this_thread::sleep_for(step);
    }
    return condition();
}
