#pragma once
// The COM+ administration catalog of the local machine ("COMAdmin.COMAdminCatalog") through
// late binding.

#include "platform/port/ComPlusCatalog.h"

class TWin32ComAdmin : public IComAdmin {
public:
    std::unique_ptr<IComAdminCatalog> Connect() override;
};
