#include "state/GameContext.h"

namespace folianto {

void GameContext::letMessagesRun(Pump) {
    platform.processMessages();
}

bool GameContext::letMessagesRunStillPlaying(Pump where, int generation) {
    letMessagesRun(where);
    return running && gameGeneration == generation;
}

}  // namespace folianto
