#include "catalogues/weather_names.h"

#include <iterator>

#include "catalogues/catalogue_lookup.h"

namespace {

constexpr const char* kWeatherNames[] = {
#include "catalogues/weather_names.inc"
};
static_assert(std::size(kWeatherNames) == 23);

// The weather window runs over 0 to 255; past its end it shows the first
// weathers again. Below 0 nothing is needed: the last weathers are unnamed.
constexpr std::int32_t kWeatherWindowSize = 256;
constexpr std::int32_t kCopiesPastEnd = 7;

constexpr const char* kFallback = "Unused";

}  // namespace

const char* WeatherName(std::int32_t weather) {
    if (weather >= kWeatherWindowSize && weather < kWeatherWindowSize + kCopiesPastEnd) {
        weather -= kWeatherWindowSize;
    }
    return EntryOrFallback(kWeatherNames, kFallback, weather);
}
