#pragma once

namespace lunvasso {

/// Starts the attribution and game-analytics services with the keys of the build settings.
void startTracking();
/// Tells the attribution service that the questionnaire is being offered.
void trackReviewPrompt();

} // namespace lunvasso
