#include "standins/engine/SqlStandinCommand.h"

void TSqlStandinCommand::SetCommandText(std::u16string_view text) {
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
    FValues.resize(FParameters.size());
    for (std::size_t i = 0; i < FParameters.size(); ++i) {
        const TDbParameter& parameter = FParameters[i];
        // Copied into the last run's value when of the same kind, which reuses its storage.
        if (IsOfFieldType(parameter.Value, parameter.DataType))
            FValues[i] = parameter.Value;
        else
            FValues[i] = ConvertValue(parameter.Value, parameter.DataType);
    }
    return FConnection.Run(*FBatch, FValues, nullptr);
}
