#pragma once
// The COM+ application of the application server and its components, on the catalog port.
// Each operation opens its own catalog connection and releases it at its end; catalog errors
// reach the caller unless an operation says otherwise.

#include "foundation/ProductParts.h"

#include <string>
#include <string_view>

// The throw-away application with which the account is tested (the server application's name
// is among the product's parts).
inline constexpr std::u16string_view sTestComPlusAppName = u"TEST_ZORVATEKServer";

// Shuts down the first application of that name; a missing application is no error.
void ShutdownComPlusApp(std::u16string_view appName);
// Shuts down and removes the first application of that name; a missing one is no error.
void RemoveComPlusApp(std::u16string_view appName);
// Adds an application; the run-as account is set only when account and password are both
// given. Saving is where the catalog checks them.
void CreateComPlusApp(std::u16string_view appName, std::u16string_view account,
                      std::u16string_view password);
// Installs a component library into every application of that name.
void InstallComPlusComponent(std::u16string_view appName, std::u16string_view library);
// Sets the properties of the server's components in every application of that name.
void ConfigureComPlusComponents(std::u16string_view appName);
// Sets the properties of the first application of that name.
void ConfigureComPlusApp(std::u16string_view appName);

// The identity page's test of the run-as account: with both fields non-empty after trimming,
// clears a leftover test application, then creates and removes a new one under that account.
// When the catalog refuses, shows the wrong-account message and returns false. Errors while
// clearing the leftover reach the caller.
bool CheckComPlusAccount(std::u16string_view account, std::u16string_view password);
