#pragma once
// A command on a connection of the stand-in engine: colon markers become parameters, the text is
// translated once when prepared and its SQLite statements are reused for every run.

#include "standins/engine/SqlStandinConnection.h"
#include "toolkit/data/DbParamMarkers.h"

class TSqlStandinCommand : public IDbCommand {
public:
    explicit TSqlStandinCommand(TSqlStandinConnection& connection) : FConnection(connection) {}

    void SetCommandText(std::u16string_view text) override;
    std::vector<TDbParameter>& Parameters() override { return FParameters; }
    void Prepare() override;
    std::int64_t Execute() override;

private:
    TSqlStandinConnection& FConnection;
    TParamMarkers FMarkers;
    std::vector<TDbParameter> FParameters;
    std::unique_ptr<TSqlStandinBatch> FBatch;
    // The values of the last run, converted to the parameters' types; kept for the next run
    // to reuse.
    std::vector<TFieldValue> FValues;
};
