/*
 * Keeps a command's parsed text, its parameters and the batch prepared from them; Execute prepares
 * when no batch is held, then converts the values and runs it.
 */
#include "platform/sandbox/sqlserver/SqlStandinCommand.h"

void TSqlStandinCommand::SetCommandText(std::u16string_view text) {
    // The old batch belongs to the old text; Execute would otherwise reuse it.
    FBatch.reset();
    FMarkers = ParseParamMarkers(text);
    FParameters.clear();
    for (const auto& name : FMarkers.Names)
        FParameters.push_back({name, TFieldType::WideString, {}});
}

void TSqlStandinCommand::Prepare() {
    FBatch = FConnection.Prepare(FMarkers.Text);
}

std::int64_t TSqlStandinCommand::Execute() {
    if (!FBatch)
        Prepare();
    std::vector<TFieldValue> values;
    values.reserve(FParameters.size());
    for (const auto& parameter : FParameters)
        values.push_back(ConvertValue(parameter.Value, parameter.DataType));
    return FConnection.Run(*FBatch, values, nullptr);
}
