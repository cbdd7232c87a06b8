<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>Procurando atualizações…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>Iniciando a nova versão…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>Nova versão do %1 disponível: %2</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>Recomendamos atualizar para a melhor experiência.</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>Esta cópia do %1 é gerenciada pelo gerenciador de pacotes do sistema: atualize-a por ele.</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>Atualização do %1 para %2</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>Baixando a atualização…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>Baixando… %1 MB (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>Descompactando e instalando…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>Fazendo backup dos dados antes da atualização…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>Instalando a atualização…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 está atualizado</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>Erro no download</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>Erro na instalação</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>Atualização não é possível</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>Falha ao procurar atualizações</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>Esta compilação do %1 não tem endereço de atualizações: a nova versão virá com uma nova compilação (make install) ou pelo gerenciador de pacotes do sistema.</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>A versão %1 (build %2) é a mais recente.</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>Não foi possível descompactar a atualização.</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>A atualização não contém a pasta de versão “%1” que deveria conter todos os seus arquivos.</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>Na pasta de versão “%1” da atualização falta o programa “%2”.</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 não está sendo executado a partir de uma instalação que possa ser atualizada (você o iniciou diretamente da pasta de compilação ou de um arquivo descompactado).

✅ Solução — basta fazer isto uma vez:
1. Feche o %1
2. Instale-o para o seu usuário com “make install” (em ~/.local)
3. Inicie-o pelo menu de aplicativos

A partir daí a atualização automática funcionará normalmente.</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 está sendo executado de uma pasta em que não é possível gravar.

Instale-o para o seu usuário com “make install” (em ~/.local) e inicie-o de lá.

Download manual: %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>O %1 foi instalado pelo gerenciador de pacotes do sistema.

Atualize-o pelo gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

Tente atualizar manualmente a partir de %2.</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>Não foi possível carregar as informações sobre a nova versão.

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>A atualização não está assinada.</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>A assinatura da atualização não é válida.</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>A atualização só pode ser baixada por uma conexão segura (https).</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>A atualização contém um item perigoso: %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>A atualização é grande demais depois de descompactada.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>O arquivo baixado é grande demais.</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>A conexão com o servidor foi interrompida; chegaram apenas %1 de %2. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>O servidor não enviou dados por %1 s, por isso o download parou. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>O servidor respondeu com o status HTTP %1.</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>A resposta do servidor não tem o formato esperado.</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>O backup dos dados antes da atualização falhou, por isso a atualização não continua.

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>A nova versão está instalada, mas não foi possível iniciá-la. Ela será iniciada da próxima vez.</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>A versão %1 está em execução agora.</translation>
    </message>
</context>
</TS>
