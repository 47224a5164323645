#pragma once

#include "core/LogFile.h"
#include "core/Matrix3x3.h"
#include "core/Vector2D.h"

#include <string>

// A self-test report in "SaveFile/Log/": one "<label>Pass" or "<label>Fail" line per check,
// comparisons within 0.0001 (sums of absolute differences).
class SelfTestReport {
public:
    explicit SelfTestReport(const std::string& fileName);

    void Check(const std::string& label, bool passed);
    void CheckNear(const std::string& label, const Vector2D& expected, const Vector2D& actual);
    void CheckNear(const std::string& label, const Matrix3x3& expected, const Matrix3x3& actual);
    void CheckNear(const std::string& label, double expected, double actual);
    void Write(const std::string& line);

private:
    LogFile file_;
};
