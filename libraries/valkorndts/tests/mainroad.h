#pragma once

class SimEcuProcess;

struct MainRoadOptions
{
    bool eventLogger = false; // the event-logger channels exist on CAN only
    bool silence = true;      // costs the 3 s of the busy flag's expiry
};

// Runs the main road of the tester library against the simulated unit, with the library
// already started on the unit's link: a session, a 111-byte answer, a write, a negative
// answer, silence, and the event-logger channels. Fails the current test on a difference.
void checkMainRoad(SimEcuProcess &peer, const MainRoadOptions &options);
