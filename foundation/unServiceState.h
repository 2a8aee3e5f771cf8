#pragma once
// Makes sure a service runs, without waiting for it.

#include <string_view>

// 0 the service cannot be opened (missing, or no name); 1 it is in a state other than
// stopped; 2 it was stopped and has been sent the start request; 3 it was stopped and the
// start request failed; 4 the service control manager cannot be opened.
int EnsureServiceRunning(std::u16string_view serviceName);
