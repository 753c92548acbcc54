/*
 * Sends one desktop notification through the freedesktop notification service on the session bus.
 * It returns quietly when the bus or the service is absent, and does nothing in a build without
 * D-Bus.
 */
#include "ui/compliance/DesktopNotifier.h"

#ifdef RONDAS_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QVariantMap>
#endif

void DesktopNotifier::notify(const QString &title, const QString &text)
{
#ifdef RONDAS_HAVE_DBUS
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service).value())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/Notifications"), service, QStringLiteral("Notify"));
    // The Notify arguments in order: application name, replaces-id 0 for a new notification, no
    // icon, summary, body, no actions, no hints, and timeout -1 for the server's default.
    call << QGuiApplication::applicationDisplayName() << uint(0) << QString() << title << text
         << QStringList() << QVariantMap() << int(-1);
    // No answer is awaited: a slow notification service never holds the program up.
    bus.call(call, QDBus::NoBlock);
#else
    Q_UNUSED(title)
    Q_UNUSED(text)
#endif
}
