#pragma once
// The SQL Server stand-in engine of this process, made when the first connection needs it: the
// installed data root, the machine's name, and a server that answers only while its service
// runs. Used from the thread of the objects' apartment.

#include "standins/engine/SqlStandinEngine.h"

TSqlStandinEngine& AdoStandinEngine();
