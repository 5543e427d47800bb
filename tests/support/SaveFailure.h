#pragma once
// What a failed save of a reading document must have shown: one critical
// message naming the path, followed by the reason.

#include "ScriptedServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace yarrowby::testing {

inline ::testing::AssertionResult
ShowsSaveFailure(const std::vector<ScriptedServices::Message>& messages, const QString& path)
{
    if (messages.size() != 1)
        return ::testing::AssertionFailure() << messages.size() << " messages, not one";
    const ScriptedServices::Message& message = messages.front();
    const QString prefix = QStringLiteral("The reading could not be saved to ") + path
        + QStringLiteral(": ");
    if (message.code != MessageCode::Critical)
        return ::testing::AssertionFailure() << "not critical: " << ::testing::PrintToString(message);
    if (!message.prompt.startsWith(prefix))
        return ::testing::AssertionFailure() << "does not name the path: " << ::testing::PrintToString(message);
    if (message.prompt.size() <= prefix.size())
        return ::testing::AssertionFailure() << "the reason is missing: " << ::testing::PrintToString(message);
    return ::testing::AssertionSuccess();
}

} // namespace yarrowby::testing
