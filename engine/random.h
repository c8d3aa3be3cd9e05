#pragma once

#include <QtGlobal>

#include <functional>

// The program's one source of uniform random values in [0, 1).
namespace Random {

void SeedFromClock();
void Seed(quint32 seed);
float Next();
// Tests hand in the values they need; an empty function restores the generator.
void SetSource(std::function<float()> source);

} // namespace Random
