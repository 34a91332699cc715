#pragma once
// Data a user would define for the fields of a draw pass. It holds nothing
// yet: every data set has one, and copying it copies nothing.
class clsUserDefinedData {
public:
    void assignObject(const clsUserDefinedData* /*source*/) {}
};
