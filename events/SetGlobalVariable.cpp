/*
 * Hands the variable's name and value to the global state once, then finishes in Start.
 */
#include "events/SetGlobalVariable.h"

#include "core/Model.h"

SetGlobalVariable::SetGlobalVariable() {
    AddField("Variable_Name", &Variable_Name, "");
    AddField("Value", &Value, "");
}

void SetGlobalVariable::Start() {
    Model::Instance()->GetGlobalState().SetGlobalVariable(Variable_Name, Value);
    SetDone();
}
