/*
 * Builds the endpoint text server,port\instance; defaultEndpoint does this for default parameters.
 */
#include "ConnectionParams.h"

QString ConnectionParams::endpoint() const
{
    return QStringLiteral("%1,%2\\%3").arg(server).arg(port).arg(instance);
}

QString ConnectionParams::defaultEndpoint()
{
    return ConnectionParams().endpoint();
}
