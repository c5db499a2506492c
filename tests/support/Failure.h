#pragma once

#include "PlatformError.h"

#include <QString>
#include <functional>

// The message of the platform failure an action raises, or an empty text when it raises none.
inline QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const PlatformError& e) {
        return e.message();
    }
    return QString();
}
