<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>MainTabs</name>
    <message>
        <location filename="../src/shell/MainTabs.cpp" line="10"/>
        <source>Projekty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/MainTabs.cpp" line="11"/>
        <source>Klienti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/MainTabs.cpp" line="12"/>
        <source>Faktúry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/MainTabs.cpp" line="13"/>
        <source>Kalendár</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/MainTabs.cpp" line="14"/>
        <source>Reporty &amp; Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <location filename="../src/shell/OnboardingFlow.cpp" line="27"/>
        <source>Spustiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/OnboardingFlow.cpp" line="28"/>
        <source>Ďalej →</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <location filename="../src/shell/GoalFigures.cpp" line="63"/>
        <source>goal_reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/StatusTray.cpp" line="15"/>
        <source>check_updates_menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <location filename="../src/shell/OnboardingWindow.cpp" line="33"/>
        <source>Vitaj v Tolm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/OnboardingWindow.cpp" line="82"/>
        <source>← Späť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/OnboardingWindow.cpp" line="116"/>
        <source>Prihlás sa do sedenia X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/OnboardingWindow.cpp" line="129"/>
        <source>Spustiť so systémom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/OnboardingWindow.cpp" line="151"/>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/OnboardingWindow.cpp" line="168"/>
        <source> / hodinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/OnboardingWindow.cpp" line="219"/>
        <source>Prístup udelený ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/OnboardingWindow.cpp" line="219"/>
        <source>Prístup neudelený</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <location filename="../src/shell/StatusTray.cpp" line="14"/>
        <source>Nastavenia…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/StatusTray.cpp" line="18"/>
        <source>Ukončiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <location filename="../src/shell/UntitledReminderPanel.cpp" line="77"/>
        <source>Nepomenovaný projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/UntitledReminderPanel.cpp" line="93"/>
        <source>Pomenuj a ulož projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/UntitledReminderPanel.cpp" line="102"/>
        <source>Vypnúť oznámenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/UntitledReminderPanel.cpp" line="104"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
