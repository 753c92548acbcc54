#pragma once

class Connection;

// The fixed set of states an installation starts with: 30 spare states "Reserva", switched off,
// with the e-mail switched off and no address. They are created all together or not at all, so
// that a failure midway cannot leave an installation for ever with fewer than 30.
class InitialStates
{
public:
    static constexpr int count = 30;

    // Creates the set when the installation has no state; returns how many were created.
    static int ensure(Connection &connection, int installation);
};
