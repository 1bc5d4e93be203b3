#pragma once
// What the rating model needs from the device: a plain text store and a random source.

#include <random>
#include <string>
#include <string_view>

namespace hoofnote::formmodel {

// The plain preferences store, by text key.
class ComputePreferences {
  public:
    virtual ~ComputePreferences() = default;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

// Uniform random numbers; both bounds are included.
class ComputeRandom {
  public:
    virtual ~ComputeRandom() = default;
    virtual int Range(int minInclusive, int maxInclusive) = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// The device's random source, seeded afresh each run: two forecasts of one race differ.
class DeviceRandom final : public ComputeRandom {
  public:
    DeviceRandom() : m_Engine(std::random_device{}()) {}
    int Range(int minInclusive, int maxInclusive) override {
        return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(m_Engine);
    }
    float Range(float minInclusive, float maxInclusive) override {
        return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(m_Engine);
    }

  private:
    std::mt19937 m_Engine;
};

} // namespace hoofnote::formmodel
