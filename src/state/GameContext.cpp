#include "state/GameContext.h"

namespace folianto {

bool GameContext::pumpMessagesStillPlaying(int generation) {
    platform.processMessages();
    return running && gameGeneration == generation;
}

}  // namespace folianto
