#pragma once
// The database work order of the install page: the fixed sequence of database steps that
// brings a new or a kept database to the current version, each step on a module of its own.

#include "database/unInstallSteps.h"

// Runs the steps in order; an error a step passes on ends the work order at that step.
void RunDatabaseWorkOrder(const TInstallDbSettings& settings);
