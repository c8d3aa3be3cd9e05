#include "engine/random.h"

#include <QDateTime>

#include <random>

namespace {
std::mt19937 &engine()
{
    static std::mt19937 generator;
    return generator;
}
std::function<float()> &testSource()
{
    static std::function<float()> values;
    return values;
}
} // namespace

namespace Random {

void SeedFromClock()
{
    Seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

void Seed(quint32 seed)
{
    engine().seed(seed);
}

float Next()
{
    if (testSource())
        return testSource()();
    // 24 random bits make every float in [0, 1) with a step of 2^-24, never 1.
    return static_cast<float>(engine()() >> 8) * (1.0f / 16777216.0f);
}

void SetSource(std::function<float()> source)
{
    testSource() = std::move(source);
}

} // namespace Random
