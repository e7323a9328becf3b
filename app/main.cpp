#include "engine/log/Log.h"

int main() {
    engine::Log::Info("[Coilfray] starting");
    return 0;
}
