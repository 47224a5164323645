/*
 * Turns comparisons into pass or fail lines of one log file: the CheckNear overloads reduce their
 * difference to a single number, hold it against one shared tolerance and leave the writing to
 * Check.
 */
#include "selftest/SelfTestReport.h"

#include <cmath>

namespace {

constexpr float kTolerance = 0.0001f;

} // namespace

SelfTestReport::SelfTestReport(const std::string& fileName) : file_("SaveFile/Log/", fileName) {}

void SelfTestReport::Check(const std::string& label, bool passed) { file_.Write(true, label, passed ? "Pass" : "Fail"); }

// The errors of both axes add up: 0.00006 off in x and in y gives 0.00012 and fails.
void SelfTestReport::CheckNear(const std::string& label, const Vector2D& expected, const Vector2D& actual) {
    Check(label, std::fabs(expected.x - actual.x) + std::fabs(expected.y - actual.y) < kTolerance);
}

void SelfTestReport::CheckNear(const std::string& label, const Matrix3x3& expected, const Matrix3x3& actual) {
    float sum = 0.0f;
    for (int i = 0; i < 9; ++i) {
        sum += std::fabs(expected.m[i] - actual.m[i]);
    }
    Check(label, sum < kTolerance);
}

// A NaN on either side fails, since no comparison with NaN holds.
void SelfTestReport::CheckNear(const std::string& label, double expected, double actual) {
    Check(label, std::fabs(actual - expected) < kTolerance);
}

void SelfTestReport::Write(const std::string& line) { file_.Write(true, line); }
