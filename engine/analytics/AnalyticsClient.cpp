/*
 * Fetches the Analytics service of whichever context is current at the call.
 */
#include "engine/analytics/AnalyticsClient.h"

#include "engine/core/Context.h"

namespace engine {

Analytics& Analytics::Get() {
    return Context::Current().Service<Analytics>();
}

}  // namespace engine
