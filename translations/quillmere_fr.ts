<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/shell/aboutbox.cpp" line="+82"/>
        <source>%1 KB</source>
        <comment>kilobytes of memory</comment>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>About ...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pure HTML (non-WYSIWYG)</source>
        <translation>Du pur HTML (non WYSIWYG)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Physical memory:</source>
        <translation>Mémoire physique&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Language: %1</source>
        <translation>Langue&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AnchorDialog</name>
    <message>
        <location filename="../src/dialogs/anchordialog.cpp" line="+31"/>
        <source>Anchor</source>
        <translation>Ancre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Anchor name</source>
        <translation>Nom de l&apos;&amp;ancre</translation>
    </message>
</context>
<context>
    <name>AppletCatalogue</name>
    <message>
        <location filename="../src/library/appletcatalogue.cpp" line="+9"/>
        <source>Menus:</source>
        <translation>Menus&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text presentation:</source>
        <translation>Présentation du texte&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image effects:</source>
        <translation>Effets d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Titles:</source>
        <translation>Titres&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Special effects:</source>
        <translation>Effets spéciaux&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound:</source>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scrolling:</source>
        <translation>Défilement&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Messages:</source>
        <translation>Messages&#xa0;:</translation>
    </message>
</context>
<context>
    <name>AppletDialog</name>
    <message>
        <location filename="../src/dialogs/appletdialog.cpp" line="+46"/>
        <source>JAVA applet insertion</source>
        <translation>Insertion d&apos;une applet JAVA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert a JAVA applet</source>
        <translation>Insérer une applet JAVA</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>B&amp;rowse ...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Code:</source>
        <translation>&amp;Code&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base &amp;url:</source>
        <translation>&amp;URL de base&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name:</source>
        <translation>N&amp;om&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Alt:</source>
        <translation>Te&amp;xte alt.&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D&amp;elete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Parameters:</source>
        <translation>Pa&amp;ramètres&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Na&amp;me:</source>
        <translation>No&amp;m&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>AppletLibraryDialog</name>
    <message>
        <location filename="../src/library/appletlibrarydialog.cpp" line="+47"/>
        <source>JAVA applets</source>
        <translation>Applets JAVA</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The list at the left is the applet list

Click an applet to see its description and parameters

See help on predefined JAVA applets for more infos.</source>
        <translation>La liste de gauche est celle des applets.

Cliquez sur une applet pour voir sa description et ses paramètres.

L&apos;aide sur les applets JAVA prédéfinies en dit plus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Applet &amp;description</source>
        <translation>&amp;Description de l&apos;applet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Applet &amp;parameters</source>
        <translation>&amp;Paramètres de l&apos;applet</translation>
    </message>
</context>
<context>
    <name>BodyDialog</name>
    <message>
        <location filename="../src/dialogs/bodydialog.cpp" line="+25"/>
        <source>Body</source>
        <translation>Corps du document</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors:</source>
        <translation>Couleurs&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Link:</source>
        <translation>&amp;Lien&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Active link:</source>
        <translation>Lien a&amp;ctif&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visited link:</source>
        <translation>Lien &amp;visité&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bac&amp;kground:</source>
        <translation>F&amp;ond&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Watermark</source>
        <translation>&amp;Filigrane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background &amp;image:</source>
        <translation>&amp;Image de fond&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;op margin:</source>
        <translation>Marge du &amp;haut&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L&amp;eft margin:</source>
        <translation>Marge de &amp;gauche&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Document properties:</source>
        <translation>Propriétés du document&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active link</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Visited link</source>
        <translation>Lien visité</translation>
    </message>
</context>
<context>
    <name>BusyProgress</name>
    <message>
        <location filename="../src/document/busyprogress.cpp" line="+44"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CheckSiteDialog</name>
    <message>
        <location filename="../src/site/sitecheckrunner.cpp" line="+100"/>
        <source>Check Site</source>
        <translation>Vérifier le site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check every page and link in this &amp;folder:</source>
        <translation>Vérifier chaque page et chaque lien de ce &amp;dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site folder</source>
        <translation>Dossier du site</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Links to other sites are listed but not followed: nothing is fetched from the network.</source>
        <translation>Les liens vers d&apos;autres sites sont listés mais pas suivis&#xa0;: rien n&apos;est téléchargé depuis le réseau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>ChoiceInputDialog</name>
    <message>
        <location filename="../src/dialogs/choiceinputdialog.cpp" line="+21"/>
        <source>Radio button</source>
        <translation>Bouton radio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checkbox</source>
        <translation>Case à cocher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allow user make one choice between a certain amount of options.</source>
        <translation>Permet à l&apos;utilisateur de faire un choix parmi plusieurs options.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checkbox allows to select an option or not.</source>
        <translation>La case à cocher permet de choisir une option ou non.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected</source>
        <translation>&amp;Cochée</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/shell/commandline.cpp" line="+103"/>
        <source>An editor for the source text of web pages: pure HTML (non-WYSIWYG).

Each file opens in its own window, the last one in front. While the program runs for
the same user and display, a new start hands its files to it and leaves.

  quillmere +12 page.html     the caret on line 12
  quillmere page.html:12      the same
  quillmere -- files...       every argument after -- is a file, as it is named
  quillmere page.html -EDIT   the first argument is the file (the older form)</source>
        <translation>Un éditeur du texte source des pages web&#xa0;: du pur HTML (non WYSIWYG).

Chaque fichier s&apos;ouvre dans sa propre fenêtre, le dernier au premier plan. Tant que le
programme tourne pour le même utilisateur et le même écran, un nouveau lancement lui
confie ses fichiers et s&apos;arrête.

  quillmere +12 page.html     le curseur sur la ligne 12
  quillmere page.html:12      de même
  quillmere -- fichiers...    chaque argument après -- est un fichier, tel qu&apos;il est nommé
  quillmere page.html -EDIT   le premier argument est le fichier (l&apos;ancienne forme)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Displays these options.</source>
        <translation>Affiche ces options.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start a separate program instead of handing the files to the one already running.</source>
        <translation>Lance un programme distinct au lieu de confier les fichiers à celui qui tourne déjà.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Files to open; +N or :N after a name puts the caret on line N.</source>
        <translation>Fichiers à ouvrir&#x202f;; +N ou :N après un nom place le curseur sur la ligne N.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>No file follows the line number &apos;%1&apos;.</source>
        <translation>Aucun fichier ne suit le numéro de ligne «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location filename="../src/shell/startup.cpp" line="+150"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>CommentDialog</name>
    <message>
        <location filename="../src/dialogs/commentdialog.cpp" line="+15"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>DialogKit</name>
    <message>
        <location filename="../src/dialogs/dialogkit.cpp" line="+76"/>
        <source>Il est nécessaire de sauvegarder votre document HTML une première fois afin de pouvoir lui associer un autre fichier. Désirez-vous le sauvegarder maintenant?</source>
        <translation>Il est nécessaire de sauvegarder votre document HTML une première fois afin de pouvoir lui associer un autre fichier. Désirez-vous le sauvegarder maintenant&#x202f;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Il est nécessaire de sauvegarder votre document HTML une première fois avant de pouvoir lui assigner d&apos;autres fichiers. Désirez-vous le sauvegarder maintenant?</source>
        <translation>Il est nécessaire de sauvegarder votre document HTML une première fois avant de pouvoir lui assigner d&apos;autres fichiers. Désirez-vous le sauvegarder maintenant&#x202f;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You need save your file a first time before you can assign other files to it. Save it now?</source>
        <translation>Vous devez enregistrer votre fichier une première fois avant de pouvoir lui associer d&apos;autres fichiers. L&apos;enregistrer maintenant&#x202f;?</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Cannot read the picture %1: %2</source>
        <translation>Impossible de lire l&apos;image %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All (*.jpg *.jpeg *.gif *.bmp *.png *.webp *.svg)</source>
        <translation>Toutes (*.jpg *.jpeg *.gif *.bmp *.png *.webp *.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Image JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>Image JPEG (*.jpeg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF Image (*.gif)</source>
        <translation>Image GIF (*.gif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG Image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WebP Image (*.webp)</source>
        <translation>Image WebP (*.webp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG Image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTML files (*.htm *.html *.shtml)</source>
        <translation>Fichiers HTML (*.htm *.html *.shtml)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sound files (*.wav *.mid)</source>
        <translation>Fichiers son (*.wav *.mid)</translation>
    </message>
</context>
<context>
    <name>DiskWatch</name>
    <message>
        <location filename="../src/document/diskwatch.cpp" line="+184"/>
        <source>%1 has been deleted or moved by another program.
Its text stays open here; Save writes the file again.</source>
        <translation>%1 a été supprimé ou déplacé par un autre programme.
Son texte reste ouvert ici&#x202f;; Enregistrer écrit de nouveau le fichier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has been changed by another program.
Reload it from disk? No keeps the version shown here.</source>
        <translation>%1 a été modifié par un autre programme.
Le recharger depuis le disque&#x202f;? Non garde la version affichée ici.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds changes that are not saved. Reloading loses them.
Reload anyway?</source>
        <translation>%1 contient des modifications non enregistrées. Le recharger les perd.
Recharger quand même&#x202f;?</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 has been changed by another program since it was opened or last saved.
Save over it anyway?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement.
L&apos;écraser quand même&#x202f;?</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <location filename="../src/shell/documentcommands.cpp" line="+52"/>
        <source>The file&apos;s encoding: click to read it again or save it in another</source>
        <translation>L&apos;encodage du fichier&#xa0;: cliquez pour le relire ou l&apos;enregistrer dans un autre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file&apos;s line ends: click to change them</source>
        <translation>Les fins de ligne du fichier&#xa0;: cliquez pour les changer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Not available in an HTML5 page: HTML5 has no blinking text. Use a CSS animation instead.</source>
        <translation>Indisponible dans une page HTML5&#xa0;: HTML5 n&apos;a pas de texte clignotant. Utilisez plutôt une animation CSS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not available in an HTML5 page: HTML5 has no applets. Use a script, a canvas or a video instead.</source>
        <translation>Indisponible dans une page HTML5&#xa0;: HTML5 n&apos;a pas d&apos;applets. Utilisez plutôt un script, un canvas ou une vidéo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not available in an HTML5 page: HTML5 has no framesets or frames. Lay the page out with CSS, and show another page inside it with an inline frame (&lt;iframe&gt;).</source>
        <translation>Indisponible dans une page HTML5&#xa0;: HTML5 n&apos;a ni jeux de cadres ni cadres. Mettez la page en forme avec CSS et affichez une autre page à l&apos;intérieur avec un cadre en ligne (&lt;iframe&gt;).</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>HTML5 page: the text starts with &lt;!DOCTYPE html&gt;, so commands write lower-case HTML5 with the presentation in CSS.</source>
        <translation>Page HTML5&#xa0;: le texte commence par &lt;!DOCTYPE html&gt;, les commandes écrivent donc du HTML5 en minuscules, la présentation en CSS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Classic page: commands write the HTML 4 markup they always have. Start the text with &lt;!DOCTYPE html&gt; to make it an HTML5 page.</source>
        <translation>Page classique&#xa0;: les commandes écrivent le balisage HTML 4 de toujours. Commencez le texte par &lt;!DOCTYPE html&gt; pour en faire une page HTML5.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Offset: %1</source>
        <translation>Position&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line: %1    Col: %2</source>
        <translation>Ligne&#xa0;: %1    Col&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overwrite</source>
        <comment>typing mode</comment>
        <translation>Refrappe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Insert</source>
        <comment>typing mode</comment>
        <translation>Insertion</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
</context>
<context>
    <name>DocumentWindow</name>
    <message>
        <location filename="../src/document/documentfile.cpp" line="+39"/>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a named pipe, not a regular file.</source>
        <translation>C&apos;est un tube nommé, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a device, not a regular file.</source>
        <translation>C&apos;est un périphérique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Its folder cannot be reached: %1</source>
        <translation>Son dossier est inaccessible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its folder is not a folder.</source>
        <translation>Son dossier n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+154"/>
        <location line="+5"/>
        <location line="+22"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Cannot open file %1: it holds %2 MB, and the editor opens files of up to %3 MB.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1&#xa0;: il pèse %2 Mo, et l&apos;éditeur ouvre les fichiers jusqu&apos;à %3 Mo.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The character “%1” (U+%2) on line %3, column %4 cannot be stored in %5. Nothing was written.</source>
        <translation>Le caractère «&#xa0;%1&#xa0;» (U+%2) ligne %3, colonne %4 ne peut pas être enregistré en %5. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <location filename="../src/document/documentwindow.cpp" line="+209"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>(No suggestions)</source>
        <translation>(Aucune suggestion)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add to dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Colouring is off for this file: it is larger than %1 MB.</source>
        <translation>La coloration est désactivée pour ce fichier&#xa0;: il dépasse %1 Mo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide this note</source>
        <translation>Masquer cette note</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ave as ...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save file as a new name</source>
        <translation>Enregistrer le fichier sous un nouveau nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a&amp;ll</source>
        <translation>&amp;Tout enregistrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close active window</source>
        <translation>Fermer la fenêtre active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close all</source>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New ...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wizard ...</source>
        <translation>Assistant...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ne&amp;w (standard)</source>
        <translation>No&amp;uveau (standard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printer setup...</source>
        <translation>Configuration de l&apos;imprimante...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Printer setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;dit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>&amp;Cancel</source>
        <comment>undo the last change</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut selected text to clipboard</source>
        <translation>Couper le texte sélectionné vers le presse-papiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy selected text to clipboard</source>
        <translation>Copier le texte sélectionné dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste clipboard content to editor</source>
        <translation>Coller le contenu du presse-papiers dans l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Delete selected text</source>
        <translation>Supprimer le texte sélectionné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select the complete document</source>
        <translation>Sélectionner tout le document</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Find ...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find again</source>
        <translation>Rechercher encore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace ...</source>
        <translation>Remplacer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert special characters ...</source>
        <translation>Convertir les caractères spéciaux...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <location line="+45"/>
        <source>Edit tag ...</source>
        <translation>Modifier la balise...</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Edit the element at the caret in its dialog</source>
        <translation>Modifier l&apos;élément sous le curseur dans sa boîte de dialogue</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Select all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Edit &lt;%1&gt; ...</source>
        <translation>Modifier &lt;%1&gt;...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit comment ...</source>
        <translation>Modifier le commentaire...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No element with a dialog at the caret</source>
        <translation>Aucun élément doté d&apos;une boîte de dialogue sous le curseur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The &lt;%1&gt; tag cannot be read at line %2, column %3: %4</source>
        <translation>La balise &lt;%1&gt; est illisible ligne %2, colonne %3&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Opening %1</source>
        <translation>Ouverture de %1</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>The printer could not be started. Choose one with Printer setup.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être lancée. Choisissez-en une avec Configuration de l&apos;imprimante.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Preview in the external browser</source>
        <translation>Aperçu dans le navigateur externe</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>%1 holds characters that its 8-bit encoding cannot store, so it was saved as UTF-8.</source>
        <translation>%1 contient des caractères que son encodage 8 bits ne peut pas stocker&#x202f;; il a donc été enregistré en UTF-8.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Would you like to save this file as %1 ?</source>
        <translation>Voulez-vous enregistrer ce fichier sous %1&#x202f;?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#x202f;?</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Go to line ...</source>
        <translation>Aller à la ligne...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the caret to a line</source>
        <translation>Placer le curseur sur une ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to matching tag</source>
        <translation>Aller à la balise correspondante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the caret to the partner of the tag at the caret</source>
        <translation>Placer le curseur sur la balise qui fait la paire avec celle du curseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select element</source>
        <translation>Sélectionner l&apos;élément</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the element at the caret; again for the one around it</source>
        <translation>Sélectionner l&apos;élément sous le curseur&#x202f;; de nouveau pour celui qui l&apos;entoure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment / uncomment</source>
        <translation>Commenter / décommenter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put the selection or the line in a comment, or take it out</source>
        <translation>Mettre la sélection ou la ligne en commentaire, ou l&apos;en sortir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indent lines	Tab</source>
        <translation>Indenter les lignes	Tab</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Indent the selected lines</source>
        <translation>Indenter les lignes sélectionnées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unindent lines	Shift+Tab</source>
        <translation>Désindenter les lignes	Shift+Tab</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unindent the selected lines</source>
        <translation>Désindenter les lignes sélectionnées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Larger text in this window</source>
        <translation>Texte plus grand dans cette fenêtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smaller text in this window</source>
        <translation>Texte plus petit dans cette fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal size</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The text at the size of the editor font</source>
        <translation>Le texte à la taille de la police de l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fold all</source>
        <translation>Tout replier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fold every element and comment</source>
        <translation>Replier chaque élément et commentaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfold all</source>
        <translation>Tout déplier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open every fold</source>
        <translation>Déplier tout ce qui est replié</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Reopen with encoding</source>
        <translation>Rouvrir avec l&apos;encodage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save with encoding</source>
        <translation>Enregistrer avec l&apos;encodage</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line ends</source>
        <translation>Fins de ligne</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 has unsaved changes, which reading it again as %2 discards. Reopen it anyway?</source>
        <translation>%1 a des modifications non enregistrées, que sa relecture en %2 abandonne. Le rouvrir quand même&#x202f;?</translation>
    </message>
</context>
<context>
    <name>EditingOptions</name>
    <message>
        <location filename="../src/shell/editingoptions.cpp" line="+22"/>
        <source>Line numbers</source>
        <translation>Numéros de ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show line numbers beside the text</source>
        <translation>Afficher les numéros de ligne à côté du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fold margin</source>
        <translation>Marge de repli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the margin that folds elements and comments</source>
        <translation>Afficher la marge qui replie éléments et commentaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show blanks and line ends</source>
        <translation>Afficher les blancs et les fins de ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tabs, spaces and line ends as marks</source>
        <translation>Marquer les tabulations, les espaces et les fins de ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark matching tags</source>
        <translation>Marquer les balises appariées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark the tag at the caret and its partner</source>
        <translation>Marquer la balise sous le curseur et celle qui lui répond</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auto-close tags</source>
        <translation>Fermeture automatique des balises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert the end tag when a start tag is typed</source>
        <translation>Insérer la balise de fin quand une balise de début est tapée</translation>
    </message>
</context>
<context>
    <name>ElementDialog</name>
    <message>
        <location filename="../src/dialogs/elementdialog.cpp" line="+27"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ElementToolbars</name>
    <message>
        <location filename="../src/shell/elementtoolbars.cpp" line="+46"/>
        <location line="+1"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strike</source>
        <translation>Barré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blink (Netscape)</source>
        <translation>Clignotant (Netscape)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Special character</source>
        <translation>Caractère spécial</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text format</source>
        <translation>Format du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alignment: left</source>
        <translation>Alignement&#xa0;: à gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alignment: right</source>
        <translation>Alignement&#xa0;: à droite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New line</source>
        <translation>Saut de ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preformated</source>
        <translation>Préformaté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blockquote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Heading</source>
        <extracomment>a heading of the text, H1 to H6</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal rule</source>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Non-breaking space</source>
        <translation>Espace insécable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Document properties</source>
        <translation>Propriétés du document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metatags</source>
        <translation>Balises méta</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Title</source>
        <extracomment>the page&apos;s TITLE element, not a heading; also the button&apos;s caption</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Head</source>
        <extracomment>the page&apos;s HEAD element</extracomment>
        <translation>En-tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body</source>
        <translation>Corps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Style sheet sample</source>
        <translation>Exemple de feuille de style</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Tables</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell (column)</source>
        <translation>Cellule (colonne)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heading cell</source>
        <translation>Cellule d&apos;en-tête</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frames</source>
        <translation>Cadres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FrameSet</source>
        <translation>Jeu de cadres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New frame</source>
        <translation>Nouveau cadre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal link</source>
        <translation>Lien interne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anchor (for internal links)</source>
        <translation>Ancre (pour les liens internes)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image map</source>
        <translation>Image cliquable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forms</source>
        <translation>Formulaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form creator</source>
        <translation>Créateur de formulaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scrolling listbox</source>
        <translation>Liste déroulante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List box</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio button</source>
        <translation>Bouton radio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checkbox</source>
        <translation>Case à cocher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select filebox</source>
        <translation>Zone de choix de fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden</source>
        <translation>Champ caché</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text box and password box</source>
        <translation>Zone de texte et zone de mot de passe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mutiline textbox</source>
        <translation>Zone de texte multiligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send button and reset button</source>
        <translation>Bouton d&apos;envoi et bouton d&apos;effacement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Form image</source>
        <translation>Image de formulaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New item</source>
        <translation>Nouvel élément de liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New item (definition)</source>
        <translation>Nouvel élément (définition)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JAVA applet ...</source>
        <translation>Applet JAVA...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Predefined JAVA applet ...</source>
        <translation>Applet JAVA prédéfinie...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Embed</source>
        <translation>Son intégré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JavaScripts</source>
        <translation>JavaScripts</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Size +5</source>
        <translation>Taille +5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size +4</source>
        <translation>Taille +4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size +3</source>
        <translation>Taille +3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size +2</source>
        <translation>Taille +2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size +1</source>
        <translation>Taille +1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size -1</source>
        <translation>Taille -1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size -2</source>
        <translation>Taille -2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size -3</source>
        <translation>Taille -3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size -4</source>
        <translation>Taille -4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Size -5</source>
        <translation>Taille -5</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Heading %1</source>
        <translation>Titre %1</translation>
    </message>
</context>
<context>
    <name>EmbedDialog</name>
    <message>
        <location filename="../src/dialogs/embeddialog.cpp" line="+45"/>
        <source>Embed</source>
        <translation>Son intégré</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This dialog allows you add a sound or music to your page. You can also choose to have a control panel on your page.</source>
        <translation>Cette boîte de dialogue ajoute un son ou une musique à votre page. Vous pouvez aussi y placer un panneau de commande.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading mode</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Once</source>
        <translation>&amp;Une fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Loop</source>
        <translation>En &amp;boucle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Autostart</source>
        <translation>Démarrage &amp;automatique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Control panel</source>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Small and simple</source>
        <translation>&amp;Petit et simple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Big and advanced</source>
        <translation>&amp;Grand et complet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Do not show control panel</source>
        <translation>&amp;Ne pas afficher de panneau de commande</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>FileBoxDialog</name>
    <message>
        <location filename="../src/dialogs/fileboxdialog.cpp" line="+13"/>
        <source>File box</source>
        <translation>Zone de choix de fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This box allows user to select a file.</source>
        <translation>Cette zone permet à l&apos;utilisateur de choisir un fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Box name:</source>
        <translation>&amp;Nom de la zone&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Default text:</source>
        <translation>Texte par &amp;défaut&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Max text length:</source>
        <translation>Longueur &amp;maximale&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Box &amp;with:</source>
        <translation>&amp;Largeur de la zone&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FileExplorerDock</name>
    <message>
        <location filename="../src/shell/fileexplorerdock.cpp" line="+21"/>
        <source>File explorer</source>
        <translation>Explorateur de fichiers</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>&amp;Find in files...</source>
        <translation>&amp;Rechercher dans les fichiers...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replace in files...</source>
        <translation>Re&amp;mplacer dans les fichiers...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Check site...</source>
        <translation>&amp;Vérifier le site...</translation>
    </message>
</context>
<context>
    <name>FileWalker</name>
    <message>
        <location filename="../src/site/filewalker.cpp" line="+157"/>
        <source>The folder does not exist.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <location filename="../src/document/findreplace.cpp" line="+149"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
</context>
<context>
    <name>FindDialogBase</name>
    <message>
        <location line="-103"/>
        <source>Match &amp;whole word only</source>
        <translation>Mot &amp;entier seulement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular e&amp;xpression</source>
        <translation>E&amp;xpression régulière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perl syntax; \1 to \9 in the replacement put in what a group took</source>
        <translation>Syntaxe de Perl&#x202f;; \1 à \9 dans le remplacement insèrent ce qu&apos;un groupe a capturé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FindInFilesDialog</name>
    <message>
        <location filename="../src/site/findinfilesdialog.cpp" line="+28"/>
        <source>Replace in Files</source>
        <translation>Remplacer dans les fichiers</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Find in Files</source>
        <translation>Rechercher dans les fichiers</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>File name patterns, separated by blanks; none searches every file</source>
        <translation>Modèles de noms de fichiers, séparés par des blancs&#x202f;; sans modèle, tous les fichiers sont parcourus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include &amp;sub-folders</source>
        <translation>Inclure les &amp;sous-dossiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole words</source>
        <translation>&amp;Mots entiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Regular expression</source>
        <translation>E&amp;xpression régulière</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;with:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With a regular expression, \1 to \9 put in what its groups found</source>
        <translation>Avec une expression régulière, \1 à \9 insèrent ce que ses groupes ont capturé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In &amp;folder:</source>
        <translation>Dans le &amp;dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File &amp;patterns:</source>
        <translation>Modèles de &amp;fichiers&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Find</source>
        <translation>Reche&amp;rcher</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Folder to search</source>
        <translation>Dossier où chercher</translation>
    </message>
</context>
<context>
    <name>FindReplace</name>
    <message>
        <location filename="../src/document/findreplace.cpp" line="+214"/>
        <source>Can not find string &quot;%1&quot;.</source>
        <translation>Impossible de trouver «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Searching for &quot;%1&quot;...</source>
        <translation>Recherche de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Replacing &quot;%1&quot;...</source>
        <translation>Remplacement de «&#xa0;%1&#xa0;»...</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <location filename="../src/dialogs/fontdialog.cpp" line="+46"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Font properties:</source>
        <translation>Propriétés de la police&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Font &amp;size:</source>
        <translation>&amp;Taille de police&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font &amp;color:</source>
        <translation>&amp;Couleur de police&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Font s&amp;tyle:</source>
        <translation>&amp;Style de police&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FormButtonDialog</name>
    <message>
        <location filename="../src/dialogs/formbuttondialog.cpp" line="+12"/>
        <source>Send and reset button</source>
        <translation>Bouton d&apos;envoi et d&apos;effacement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send button allows to send the form content. Reset button erase all modifications made to the form.</source>
        <translation>Le bouton d&apos;envoi envoie le contenu du formulaire. Le bouton d&apos;effacement efface toutes les saisies faites dans le formulaire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Box type</source>
        <translation>Type de bouton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Send button</source>
        <translation>Bouton d&apos;&amp;envoi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Reset button</source>
        <translation>Bouton d&apos;e&amp;ffacement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Button caption:</source>
        <translation>&amp;Libellé du bouton&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FormCreatorDialog</name>
    <message>
        <location filename="../src/dialogs/formcreatordialog.cpp" line="+12"/>
        <source>Form creator</source>
        <translation>Créateur de formulaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forms are used to get informations from the user. This dialog creates the method and the action of the form. Then you&apos;ll have to add the content with the tools on the form toolbar.</source>
        <translation>Les formulaires servent à recueillir des informations auprès de l&apos;utilisateur. Cette boîte de dialogue crée la méthode et l&apos;action du formulaire. Vous en ajouterez ensuite le contenu avec les outils de la barre Formulaires.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Form &amp;destination. This may be a email link, a http link, etc.</source>
        <translation>&amp;Destination du formulaire&#xa0;: un lien e-mail, un lien http, etc.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;GET</source>
        <translation>&amp;GET</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;POST</source>
        <translation>&amp;POST</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;MIME</source>
        <translation>&amp;MIME</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
</context>
<context>
    <name>FormImageDialog</name>
    <message>
        <location filename="../src/dialogs/formimagedialog.cpp" line="+17"/>
        <source>Form image</source>
        <translation>Image de formulaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use an image within a form.</source>
        <translation>Utiliser une image dans un formulaire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Image:</source>
        <translation>&amp;Image&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Alt:</source>
        <translation>Texte &amp;alt.&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties:</source>
        <translation>Propriétés&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>B&amp;order:</source>
        <translation>&amp;Bordure&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hori&amp;zontal spacing</source>
        <translation>Espacement hori&amp;zontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vert. spacing</source>
        <translation>Espacement &amp;vert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Image alignment</source>
        <translation>Alignement de l&apos;image</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>Au milieu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abs middle</source>
        <translation>Milieu absolu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abs bottom</source>
        <translation>Bas absolu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Baseline</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Texttop</source>
        <translation>Haut du texte</translation>
    </message>
</context>
<context>
    <name>FrameDialog</name>
    <message>
        <location filename="../src/dialogs/framedialog.cpp" line="+34"/>
        <source>Scrolling</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A&amp;utomatic</source>
        <translation>A&amp;utomatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N&amp;o</source>
        <translation>No&amp;n</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Frame &amp;border</source>
        <translation>&amp;Bordure du cadre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No &amp;resize</source>
        <translation>&amp;Taille fixe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Source file:</source>
        <translation>Fichier &amp;source&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame &amp;name:</source>
        <translation>&amp;Nom du cadre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FrameTemplatesDialog</name>
    <message>
        <location filename="../src/dialogs/frametemplatesdialog.cpp" line="+143"/>
        <source>Frame templates</source>
        <translation>Modèles de cadres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Menu column and main page</source>
        <translation>Colonne de menu et page principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top banner and main page</source>
        <translation>Bandeau en haut et page principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Main page and bottom bar</source>
        <translation>Page principale et barre en bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top banner over a menu column and the main page</source>
        <translation>Bandeau en haut, au-dessus d&apos;une colonne de menu et de la page principale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left column, main page, right column</source>
        <translation>Colonne de gauche, page principale, colonne de droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top bar, main page, bottom bar</source>
        <translation>Barre en haut, page principale, barre en bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top bar; left, main and right; bottom bar</source>
        <translation>Barre en haut&#x202f;; gauche, principale et droite&#x202f;; barre en bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left, main and right over a bottom bar</source>
        <translation>Gauche, principale et droite au-dessus d&apos;une barre en bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the template that meets your needs.</source>
        <translation>Choisissez le modèle qui répond à vos besoins.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;%1</source>
        <translation>&amp;%1</translation>
    </message>
</context>
<context>
    <name>FramesetDialog</name>
    <message>
        <location filename="../src/dialogs/framesetdialog.cpp" line="+48"/>
        <source>Frameset</source>
        <translation>Jeu de cadres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frameset type</source>
        <translation>Type de jeu de cadres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Columns</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ro&amp;ws</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Frames &amp;border</source>
        <translation>&amp;Bordure des cadres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No &amp;resize</source>
        <translation>&amp;Taille fixe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;ubFrameset</source>
        <translation>&amp;Sous-jeu de cadres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Text for browsers that do not support frames:</source>
        <translation>Te&amp;xte pour les navigateurs qui ne gèrent pas les cadres&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Frames:</source>
        <translation>Ca&amp;dres&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames &amp;spacing</source>
        <translation>&amp;Espacement des cadres</translation>
    </message>
</context>
<context>
    <name>GoToLineDialog</name>
    <message>
        <location filename="../src/document/gotolinedialog.cpp" line="+14"/>
        <source>Go to line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line (1 - %1), or line:column:</source>
        <translation>Ligne (1 à %1), ou ligne:colonne&#xa0;:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Give a line from 1 to %1, and a column from 1 after a colon.</source>
        <translation>Indiquez une ligne de 1 à %1 et, après deux-points, une colonne à partir de 1.</translation>
    </message>
</context>
<context>
    <name>HiddenFieldDialog</name>
    <message>
        <location filename="../src/dialogs/hiddenfielddialog.cpp" line="+12"/>
        <source>Hidden</source>
        <translation>Champ caché</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allows to include an hidden value in the form.</source>
        <translation>Permet d&apos;inclure une valeur cachée dans le formulaire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Value:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <location filename="../src/dialogs/imagedialog.cpp" line="+59"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert an image and specify its properties</source>
        <translation>Insérer une image et préciser ses propriétés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Image:</source>
        <translation>&amp;Image&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Alt:</source>
        <translation>Texte &amp;alt.&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Properties:</source>
        <translation>Propriétés&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Border:</source>
        <translation>&amp;Bordure&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hori&amp;zontal spacing</source>
        <translation>Espacement hori&amp;zontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Vertical spacing</source>
        <translation>Espacement &amp;vertical</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Image a&amp;lignment</source>
        <translation>Ali&amp;gnement de l&apos;image</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>Au milieu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abs middle</source>
        <translation>Milieu absolu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abs bottom</source>
        <translation>Bas absolu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Baseline</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Texttop</source>
        <translation>Haut du texte</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>ImageMapDialog</name>
    <message>
        <location filename="../src/dialogs/imagemapdialog.cpp" line="+67"/>
        <source>Image map</source>
        <translation>Image cliquable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use image map to create multiple links on one image.</source>
        <translation>Une image cliquable porte plusieurs liens sur une seule image.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Map &amp;name:</source>
        <translation>&amp;Nom de la carte&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Image:</source>
        <translation>&amp;Image&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Circular area:</source>
        <translation>Zone circulaire&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;X:</source>
        <translation>&amp;X&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Y:</source>
        <translation>&amp;Y&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ray:</source>
        <translation>&amp;Rayon&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Link:</source>
        <translation>&amp;Lien&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add area ==&gt;</source>
        <translation>&amp;Ajouter la zone ==&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rectangular area:</source>
        <translation>Zone rectangulaire&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>X &amp;top left corner:</source>
        <translation>X coin supérieur &amp;gauche&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y to&amp;p left corner:</source>
        <translation>Y coin su&amp;périeur gauche&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X &amp;bottom right corner:</source>
        <translation>X coin inférieur &amp;droit&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y b&amp;ottom right corner:</source>
        <translation>Y coin in&amp;férieur droit&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lin&amp;k:</source>
        <translation>Li&amp;en&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A&amp;dd area ==&gt;</source>
        <translation>Ajou&amp;ter la zone ==&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delet&amp;e area</source>
        <translation>&amp;Supprimer la zone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Area&amp;s:</source>
        <translation>Z&amp;ones&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>InternalLinkDialog</name>
    <message>
        <location filename="../src/dialogs/internallinkdialog.cpp" line="+22"/>
        <source>Internal link</source>
        <translation>Lien interne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use an internal link to link to a specific place within a page. This specific place must be identified by an anchor.</source>
        <translation>Un lien interne mène à un endroit précis d&apos;une page. Cet endroit doit être marqué par une ancre.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Web page:</source>
        <translation>Page &amp;web&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Destination (anchor):</source>
        <translation>&amp;Destination (ancre)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>JavaScriptLibraryDialog</name>
    <message>
        <location filename="../src/library/javascriptlibrarydialog.cpp" line="+27"/>
        <source>Javascripts</source>
        <translation>JavaScripts</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Script text</source>
        <translation>Texte du script</translation>
    </message>
</context>
<context>
    <name>LibraryDialog</name>
    <message>
        <location filename="../src/library/librarytext.cpp" line="+87"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>LibraryText</name>
    <message>
        <location line="-44"/>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open file %1
%2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read file %1
%2</source>
        <translation>Impossible de lire le fichier %1
%2</translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <location filename="../src/dialogs/linkdialog.cpp" line="+82"/>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Link:</source>
        <translation>&amp;Lien&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N&amp;one</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;HTTP</source>
        <translation>&amp;HTTP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;E-mail</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;FTP</source>
        <translation>&amp;FTP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ne&amp;ws</source>
        <translation>Ne&amp;ws</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Gopher</source>
        <translation>&amp;Gopher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tel&amp;net</source>
        <translation>Tel&amp;net</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>On&amp;MouseOver</source>
        <translation>On&amp;MouseOver</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(Message appearing on status bar when cursor passes over the link</source>
        <translation>(Message affiché dans la barre d&apos;état quand le pointeur passe sur le lien)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Me&amp;ssage:</source>
        <translation>Me&amp;ssage&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame ta&amp;rget</source>
        <translation>&amp;Cadre cible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Target:</source>
        <translation>Ci&amp;ble&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ListDialog</name>
    <message>
        <location filename="../src/dialogs/listdialog.cpp" line="+15"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>List type</source>
        <translation>Type de liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Ordered list</source>
        <translation>Liste &amp;ordonnée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>T&amp;ree</source>
        <translation>&amp;Arborescence</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+6"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>&amp;Bullet</source>
        <translation>&amp;Puce</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Numbers (1-2-3 ...)</source>
        <translation>&amp;Chiffres (1-2-3...)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Letters (A-B-C ...)</source>
        <translation>&amp;Lettres (A-B-C...)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter &amp;I (I-II-III ...)</source>
        <translation>Chiffres romains (&amp;I-II-III...)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tree</source>
        <translation>A&amp;rborescence</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Items (# of &amp;lines):</source>
        <translation>Éléments (nombre de li&amp;gnes)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <location filename="../src/shell/mainframe.cpp" line="+250"/>
        <source>&amp;New ...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wizard ...</source>
        <translation>Assistant...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New (standard)</source>
        <translation>Nouveau (standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a standard document</source>
        <translation>Créer un document standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open an existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show status bar</source>
        <translation>Afficher la barre d&apos;état</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show navigation toolbar</source>
        <translation>Afficher la barre de navigation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show file explorer</source>
        <translation>Afficher l&apos;explorateur de fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word wrap</source>
        <translation>Retour à la ligne automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indent</source>
        <translation>Indentation automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back indent</source>
        <translation>Désindentation par retour arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code completion</source>
        <translation>Complétion du code</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save all</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close all</source>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+329"/>
        <source>Main</source>
        <comment>the main toolbar</comment>
        <translation>Principale</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+1"/>
        <source>Cancel</source>
        <comment>undo the last change</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Preview with Netscape Navigator</source>
        <translation>Aperçu avec Netscape Navigator</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show toolbar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+153"/>
        <source>Frames</source>
        <translation>Cadres</translation>
    </message>
    <message>
        <location line="-152"/>
        <location line="+135"/>
        <source>Text format</source>
        <translation>Format du texte</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+184"/>
        <source>Forms</source>
        <translation>Formulaires</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+196"/>
        <source>Multimedia</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+172"/>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+176"/>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+108"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="-106"/>
        <location line="+149"/>
        <source>Document properties</source>
        <translation>Propriétés du document</translation>
    </message>
    <message>
        <location line="-148"/>
        <location line="+158"/>
        <source>Tables</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>Colour embedded CSS and JavaScript</source>
        <translation>Colorer le CSS et le JavaScript intégrés</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FTP Skiff Freeware ...</source>
        <translation>FTP Skiff (gratuiciel)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mosaic</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mosaic</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Preview beside the text</source>
        <translation>&amp;Aperçu à côté du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the preview beside the text</source>
        <translation>Afficher l&apos;aperçu à côté du texte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Index</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show help index</source>
        <translation>Afficher le sommaire de l&apos;aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HTML guide and reference</source>
        <translation>Guide et référence HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSS guide and reference</source>
        <translation>Guide et référence CSS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Java applets help</source>
        <translation>Aide sur les applets Java</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tips and trics</source>
        <translation>Trucs et astuces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HTML, DHTML and Javascript links</source>
        <translation>Liens HTML, DHTML et JavaScript</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ab&amp;out ...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Insert</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames ...</source>
        <translation>Cadres...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+55"/>
        <source>Tables ...</source>
        <translation>Tableaux...</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Font ...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special characters ...</source>
        <translation>Caractères spéciaux...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strike</source>
        <extracomment>struck-through text (the STRIKE element)</extracomment>
        <translation>Barré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blink</source>
        <translation>Clignotant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Alignment: left</source>
        <translation>Alignement&#xa0;: à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alignment: right</source>
        <translation>Alignement&#xa0;: à droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New line</source>
        <translation>Saut de ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preformated</source>
        <translation>Préformaté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blockquote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heading</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Supscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizontal rule ...</source>
        <translation>Ligne horizontale...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text scrolling ...</source>
        <translation>Texte défilant...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frameset ...</source>
        <translation>Jeu de cadres...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame ...</source>
        <translation>Cadre...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Templates ...</source>
        <translation>Modèles...</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Metatags ...</source>
        <translation>Balises méta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Style sheet ...</source>
        <translation>Feuille de style...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body ...</source>
        <translation>Corps du document...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comment ...</source>
        <translation>Commentaire...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Head</source>
        <extracomment>the page&apos;s HEAD element</extracomment>
        <translation>En-tête</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title</source>
        <extracomment>the page&apos;s TITLE element, not a heading</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Row</source>
        <extracomment>a table row (TR)</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cell</source>
        <extracomment>a table cell (TD)</extracomment>
        <translation>Cellule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heading cell</source>
        <translation>Cellule d&apos;en-tête</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link ...</source>
        <translation>Lien...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal link ...</source>
        <translation>Lien interne...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anchor ...</source>
        <translation>Ancre...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image map ...</source>
        <translation>Image cliquable...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists ...</source>
        <translation>Listes...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New item</source>
        <translation>Nouvel élément de liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New item (definition)</source>
        <translation>Nouvel élément (définition)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forms ...</source>
        <translation>Formulaires...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scrolling listbox  ...</source>
        <translation>Liste déroulante...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Listbox ...</source>
        <translation>Liste...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radio button ...</source>
        <translation>Bouton radio...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checkbox ...</source>
        <translation>Case à cocher...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hidden ...</source>
        <translation>Champ caché...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select filebox ...</source>
        <translation>Zone de choix de fichier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textbox and password box ...</source>
        <translation>Zone de texte et zone de mot de passe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiline textbox ...</source>
        <translation>Zone de texte multiligne...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send button and reset button ...</source>
        <translation>Bouton d&apos;envoi et bouton d&apos;effacement...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form image ...</source>
        <translation>Image de formulaire...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image ...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JAVA applet ...</source>
        <translation>Applet JAVA...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Predefined JAVA applet ...</source>
        <translation>Applet JAVA prédéfinie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embed ...</source>
        <translation>Son intégré...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Javascripts ...</source>
        <translation>JavaScripts...</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Check page</source>
        <translation>Vérifier la page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check the page for problems</source>
        <translation>Chercher les problèmes de la page</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Find in fi&amp;les...</source>
        <translation>Rechercher dans les fic&amp;hiers...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find a text in every file of a folder</source>
        <translation>Rechercher un texte dans tous les fichiers d&apos;un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace in f&amp;iles...</source>
        <translation>Remplacer dans les f&amp;ichiers...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace a text in every file of a folder, after a preview</source>
        <translation>Remplacer un texte dans tous les fichiers d&apos;un dossier, après un aperçu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check site...</source>
        <translation>Vérifier le site...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check every page and link of a folder</source>
        <translation>Vérifier chaque page et chaque lien d&apos;un dossier</translation>
    </message>
    <message>
        <location line="+471"/>
        <source>Check spelling</source>
        <translation>Vérifier l&apos;orthographe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline the misspelled words of the page&apos;s text</source>
        <translation>Souligner les mots mal orthographiés du texte de la page</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Spelling language</source>
        <translation>Langue de l&apos;orthographe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The page&apos;s language</source>
        <translation>La langue de la page</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>(No dictionary is installed)</source>
        <translation>(Aucun dictionnaire n&apos;est installé)</translation>
    </message>
</context>
<context>
    <name>MetatagsDialog</name>
    <message>
        <location filename="../src/dialogs/metatagsdialog.cpp" line="+34"/>
        <source>Metatags</source>
        <translation>Balises méta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Metags allow you to enter information that can be read by search engines to index your pages.</source>
        <translation>Les balises méta contiennent des informations que les moteurs de recherche lisent pour indexer vos pages.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Web page &amp;description</source>
        <translation>&amp;Description de la page web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web page &amp;keywords</source>
        <translation>&amp;Mots-clés de la page web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Author name</source>
        <translation>Nom de l&apos;&amp;auteur</translation>
    </message>
</context>
<context>
    <name>NewDocumentDialog</name>
    <message>
        <location filename="../src/newdoc/newdocumentdialog.cpp" line="+35"/>
        <source>New document</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Show preview</source>
        <translation>Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <location filename="../src/newdoc/templatecatalogue.cpp" line="+32"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enterprise</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>Template 1</source>
        <translation>Modèle 1</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Template 2</source>
        <translation>Modèle 2</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>Template 3</source>
        <translation>Modèle 3</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personnal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank page</source>
        <translation>Page vierge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Header, navigation, main and footer</source>
        <translation>En-tête, navigation, contenu principal et pied de page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two columns (CSS grid)</source>
        <translation>Deux colonnes (grille CSS)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contact form</source>
        <translation>Formulaire de contact</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <location filename="../src/shell/openfiledialog.cpp" line="+24"/>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up level</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look in:</source>
        <translation>Regarder dans&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filename:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File type:</source>
        <translation>Type de fichier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>OptionListDialog</name>
    <message>
        <location filename="../src/dialogs/optionlistdialog.cpp" line="+17"/>
        <source>Scrolling listbox</source>
        <translation>Liste déroulante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listbox</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A scrolling listbox allow to select an item from a scrolling list.</source>
        <translation>Une liste déroulante permet de choisir un élément dans une liste qui se déroule.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allows user to select the items he wants within a list.</source>
        <translation>Permet à l&apos;utilisateur de choisir dans une liste les éléments qu&apos;il veut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Box name:</source>
        <translation>&amp;Nom de la zone&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Lines:</source>
        <translation>&amp;Lignes&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow &amp;multiple selection</source>
        <translation>Permettre la sélection &amp;multiple</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Item name:</source>
        <translation>Nom de l&apos;élémen&amp;t&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item val&amp;ue:</source>
        <translation>&amp;Valeur de l&apos;élément&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add item ==&gt;</source>
        <translation>&amp;Ajouter l&apos;élément ==&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Options:</source>
        <translation>&amp;Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete item</source>
        <translation>&amp;Supprimer l&apos;élément</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <location filename="../src/document/pagecheck.cpp" line="+367"/>
        <source>Anchor &quot;%1&quot; is already defined on line %2</source>
        <translation>L&apos;ancre «&#xa0;%1&#xa0;» est déjà définie ligne %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The page has not been saved yet: its local links and pictures are not checked</source>
        <translation>La page n&apos;a pas encore été enregistrée&#xa0;: ses liens et images locaux ne sont pas vérifiés</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; does not exist</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;IMG&gt; without ALT text</source>
        <translation>&lt;IMG&gt; sans texte ALT</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No anchor &quot;%1&quot; in this page</source>
        <translation>Pas d&apos;ancre «&#xa0;%1&#xa0;» dans cette page</translation>
    </message>
</context>
<context>
    <name>PageKind</name>
    <message>
        <location filename="../src/document/pagekind.cpp" line="+51"/>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
</context>
<context>
    <name>PageViews</name>
    <message>
        <location filename="../src/document/pageview.cpp" line="+39"/>
        <source>No browser engine is available to show the preview.</source>
        <translation>Aucun moteur de navigateur n&apos;est disponible pour afficher l&apos;aperçu.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The preview cannot be shown: the program runs as root (the administrator), and the browser engine refuses to run as root with its sandbox on.

Use the preview in the external browser instead, or start the program as a normal user. To allow the engine as root, start the program with the environment variable QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox (the sandbox then no longer shields the system from the pages shown).</source>
        <translation>L&apos;aperçu ne peut pas être affiché&#xa0;: le programme tourne en tant que root (l&apos;administrateur), et le moteur du navigateur refuse de tourner en root avec son bac à sable actif.

Utilisez plutôt l&apos;aperçu dans le navigateur externe, ou lancez le programme en tant qu&apos;utilisateur normal. Pour autoriser le moteur en root, lancez le programme avec la variable d&apos;environnement QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox (le bac à sable ne protège alors plus le système des pages affichées).</translation>
    </message>
</context>
<context>
    <name>PageWizard</name>
    <message>
        <location filename="../src/newdoc/pagewizard.cpp" line="+123"/>
        <source>New HTML page</source>
        <translation>Nouvelle page HTML</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This wizard allow you to create a new web page and to specify its document properties.</source>
        <translation>Cet assistant crée une nouvelle page web et en précise les propriétés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Metags allow you to enter information that can be read by search engines to index your pages.</source>
        <translation>Les balises méta contiennent des informations que les moteurs de recherche lisent pour indexer vos pages.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Page &amp;title</source>
        <translation>&amp;Titre de la page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web page &amp;description</source>
        <translation>&amp;Description de la page web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Web page &amp;keywords</source>
        <translation>&amp;Mots-clés de la page web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Author name</source>
        <translation>Nom de l&apos;&amp;auteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML&amp;5 page (colours and background as CSS)</source>
        <translation>Page HTML&amp;5 (couleurs et fond en CSS)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+111"/>
        <source>&lt; Back</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+109"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Watermark</source>
        <translation>&amp;Filigrane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Colors:</source>
        <translation>Couleurs&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Link:</source>
        <translation>&amp;Lien&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A&amp;ctive link:</source>
        <translation>Lien a&amp;ctif&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visited link:</source>
        <translation>Lien &amp;visité&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back&amp;ground:</source>
        <translation>&amp;Fond&#xa0;:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Document body properties:</source>
        <translation>Propriétés du corps du document&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Background &amp;image:</source>
        <translation>&amp;Image de fond&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Top margin:</source>
        <translation>Marge du &amp;haut&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&amp;eft margin:</source>
        <translation>Marge de &amp;gauche&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Background image</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All (*.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Toutes (*.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Image JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>Image JPEG (*.jpeg)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GIF Image (*.gif)</source>
        <translation>Image GIF (*.gif)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active link</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited link</source>
        <translation>Lien visité</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <location filename="../src/preferences/preferencesdialog.cpp" line="+58"/>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Font &amp;size:</source>
        <translation>&amp;Taille de police&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Text color:</source>
        <translation>Couleur du te&amp;xte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Background color:</source>
        <translation>Couleur du &amp;fond&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What &quot;New (standard)&quot; gives: the classic standard page, or an HTML5 page.</source>
        <translation>Ce que donne «&#xa0;Nouveau (standard)&#xa0;»&#xa0;: la page standard classique, ou une page HTML5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard &amp;new document:</source>
        <translation>&amp;Nouveau document standard&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>System</source>
        <comment>language of the desktop</comment>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The language of menus and windows; it takes effect at the next start.</source>
        <translation>La langue des menus et des fenêtres&#x202f;; elle s&apos;applique au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(at the next start)</source>
        <translation>(au prochain démarrage)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editor settings</source>
        <translation>Réglages de l&apos;éditeur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Tags &amp;highlighting</source>
        <translation>&amp;Coloration des balises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Default highlighting</source>
        <translation>Coloration par &amp;défaut</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brackets</source>
        <translation>Chevrons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tags</source>
        <translation>Balises</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script content</source>
        <translation>Contenu des scripts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script tags</source>
        <translation>Balises de script</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strike</source>
        <translation>Barré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Foreground color:</source>
        <translation>Couleur du texte&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background color:</source>
        <translation>Couleur du fond&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tags highlighting</source>
        <translation>Coloration des balises</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+2"/>
        <source>Browse ...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter paths to the following browsers</source>
        <translation>Indiquez les chemins des navigateurs suivants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path to &amp;Netscape Navigator</source>
        <translation>Chemin de &amp;Netscape Navigator</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path to &amp;Internet Explorer</source>
        <translation>Chemin d&apos;&amp;Internet Explorer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>External browsers</source>
        <translation>Navigateurs externes</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Netscape (netscape)</source>
        <translation>Netscape (netscape)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Internet Explorer (iexplore)</source>
        <translation>Internet Explorer (iexplore)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All executables (*)</source>
        <translation>Tous les exécutables (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a program that can be run.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un programme exécutable.</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <location filename="../src/document/previewfile.cpp" line="+69"/>
        <source>You need to save your file a first time before you can preview it. Would you like to save it now?</source>
        <translation>Vous devez enregistrer votre fichier une première fois avant d&apos;en voir l&apos;aperçu. Voulez-vous l&apos;enregistrer maintenant&#x202f;?</translation>
    </message>
</context>
<context>
    <name>ProblemsDock</name>
    <message>
        <location filename="../src/shell/problemsdock.cpp" line="+32"/>
        <location line="+158"/>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <location line="-149"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop checking the site</source>
        <translation>Arrêter la vérification du site</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+259"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+259"/>
        <location line="+19"/>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <location line="-278"/>
        <location line="+259"/>
        <location line="+19"/>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <location line="-278"/>
        <location line="+259"/>
        <location line="+19"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+192"/>
        <location line="+25"/>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <location line="-217"/>
        <location line="+197"/>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+217"/>
        <source>No problems found</source>
        <translation>Aucun problème trouvé</translation>
    </message>
    <message>
        <location line="-214"/>
        <source>Problems - no problems</source>
        <translation>Problèmes - aucun problème</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problems - %1, %2</source>
        <comment>counts of errors and of warnings</comment>
        <translation>Problèmes - %1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+231"/>
        <location line="+6"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-237"/>
        <location line="+232"/>
        <location line="+6"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <location line="-127"/>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Problems - checking the site in %1</source>
        <translation>Problèmes - vérification du site dans %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking every page in %1</source>
        <translation>Vérification de chaque page de %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Problems - checking the site: %1 of %2</source>
        <translation>Problèmes - vérification du site&#xa0;: %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <location line="+91"/>
        <location line="+7"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-78"/>
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>not checked</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not be read: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No problems found so far</source>
        <translation>Aucun problème trouvé jusqu&apos;ici</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Problems - site check stopped before any page was checked</source>
        <translation>Problèmes - vérification du site arrêtée avant qu&apos;aucune page ne soit vérifiée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problems - site check stopped after %1 of %2: %3, %4 (%5 s)</source>
        <translation>Problèmes - vérification du site arrêtée après %1 sur %2&#xa0;: %3, %4 (%5 s)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stopped: only the problems in the pages checked so far are listed, and files no page links to were not looked for. Check the site again for all of them.</source>
        <translation>Arrêtée&#xa0;: seuls les problèmes des pages vérifiées jusqu&apos;ici sont listés, et les fichiers vers lesquels aucune page ne mène n&apos;ont pas été cherchés. Vérifiez à nouveau le site pour les voir tous.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Problems - site of %1: %2, %3 (%4 s)</source>
        <translation>Problèmes - site de %1&#xa0;: %2, %3 (%4 s)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Checked every page in %1</source>
        <translation>Chaque page de %1 a été vérifiée</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/dialogs/tabledialog.cpp" line="+35"/>
        <source>All pictures (%1)</source>
        <translation>Toutes les images (%1)</translation>
    </message>
    <message>
        <location filename="../src/document/documentprinter.cpp" line="+125"/>
        <source>Printer setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <location filename="../src/document/documentwindow.cpp" line="-1023"/>
        <location filename="../src/shell/shellfilelist.cpp" line="+271"/>
        <location line="+13"/>
        <source>All web files </source>
        <translation>Tous les fichiers web </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/shell/shellfilelist.cpp" line="-12"/>
        <source>HTML files (*.html,*.htm,*.shtml)</source>
        <translation>Fichiers HTML (*.html,*.htm,*.shtml)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/shell/shellfilelist.cpp" line="+1"/>
        <source>Javascript files (*.js)</source>
        <translation>Fichiers JavaScript (*.js)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/shell/shellfilelist.cpp" line="+1"/>
        <source>ASP files (*.asp)</source>
        <translation>Fichiers ASP (*.asp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/shell/shellfilelist.cpp" line="+1"/>
        <source>CSS files (*.css)</source>
        <translation>Fichiers CSS (*.css)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/shell/shellfilelist.cpp" line="+1"/>
        <source>Text filess (*.txt,*.doc,*.rtf)</source>
        <translation>Fichiers texte (*.txt,*.doc,*.rtf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/shell/shellfilelist.cpp" line="+1"/>
        <location line="+13"/>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location filename="../src/settings/inifile.cpp" line="+356"/>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <location filename="../src/shell/aboutbox.cpp" line="-51"/>
        <source>Unknown system</source>
        <translation>Système inconnu</translation>
    </message>
    <message>
        <location filename="../src/shell/shellfilelist.cpp" line="-5"/>
        <source>HTML Files (*.html,*.htm,*.shtml)</source>
        <translation>Fichiers HTML (*.html,*.htm,*.shtml)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Javascript Filess (*.js)</source>
        <translation>Fichiers JavaScript (*.js)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASP Files (*.asp)</source>
        <translation>Fichiers ASP (*.asp)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSS Files (*.css)</source>
        <translation>Fichiers CSS (*.css)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text files (*.txt,*.doc,*.rtf)</source>
        <translation>Fichiers texte (*.txt,*.doc,*.rtf)</translation>
    </message>
    <message>
        <location filename="../src/shell/startup.cpp" line="-95"/>
        <source>Pure HTML (non-WYSIWYG)</source>
        <translation>Du pur HTML (non WYSIWYG)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <location filename="../src/document/recoverydialog.cpp" line="+20"/>
        <source>Recover unsaved documents</source>
        <translation>Récupérer les documents non enregistrés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HTML Quillmere did not close normally last time. These documents had changes that were not saved.
Tick the ones to recover: they open as modified documents. Those left unticked are discarded.</source>
        <translation>HTML Quillmere ne s&apos;est pas fermé normalement la dernière fois. Ces documents avaient des modifications non enregistrées.
Cochez ceux à récupérer&#xa0;: ils s&apos;ouvrent comme documents modifiés. Ceux qui restent décochés sont abandonnés.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last changed</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens as</source>
        <translation>S&apos;ouvre comme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New untitled document</source>
        <translation>Nouveau document sans titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The file, modified</source>
        <translation>Le fichier, modifié</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New untitled document (the file changed on disk since)</source>
        <translation>Nouveau document sans titre (le fichier a changé sur le disque depuis)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1; the record is damaged: changes up to the damage are recovered</source>
        <comment>%1 says how the document opens</comment>
        <translation>%1&#x202f;; l&apos;enregistrement est endommagé&#xa0;: les modifications jusqu&apos;au dommage sont récupérées</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Discard all</source>
        <translation>Tout &amp;abandonner</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>+%1 / −%2 characters in %n edit(s)</source>
        <translation>
            <numerusform>+%1 / −%2 caractères en %n modification</numerusform>
            <numerusform>+%1 / −%2 caractères en %n modifications</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplaceConfirmDialog</name>
    <message>
        <location filename="../src/document/replaceconfirmdialog.cpp" line="+13"/>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do you want to replace this occurence?</source>
        <translation>Voulez-vous remplacer cette occurrence&#x202f;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <location filename="../src/document/findreplace.cpp" line="-233"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Re&amp;place with:</source>
        <translation>Re&amp;mplacer par&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Replace</source>
        <translation>Rem&amp;placer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Replace &amp;All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
</context>
<context>
    <name>ReplacementWriter</name>
    <message>
        <location filename="../src/site/replacementwriter.cpp" line="+60"/>
        <location line="+38"/>
        <source>The changes no longer fit the file&apos;s text.</source>
        <translation>Les modifications ne correspondent plus au texte du fichier.</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+7"/>
        <source>The file&apos;s text cannot be written back in %1.</source>
        <translation>Le texte du fichier ne peut pas être réécrit en %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; has characters that %2 cannot store.</source>
        <translation>«&#xa0;%1&#xa0;» contient des caractères que %2 ne peut pas stocker.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>After the change the file would read differently in %1; it was left as it was.</source>
        <translation>Après la modification, le fichier se lirait autrement en %1&#x202f;; il a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>RuleDialog</name>
    <message>
        <location filename="../src/dialogs/ruledialog.cpp" line="+36"/>
        <source>Horizontal rule</source>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;3D effect</source>
        <translation>Effet &amp;3D</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Thickness</source>
        <translation>É&amp;paisseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Width (%)</source>
        <translation>&amp;Largeur (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <location filename="../src/core/safefile.cpp" line="+221"/>
        <source>The old content is kept in %1.</source>
        <translation>L&apos;ancien contenu est conservé dans %1.</translation>
    </message>
</context>
<context>
    <name>ScriptCatalogue</name>
    <message>
        <location filename="../src/library/scriptcatalogue.cpp" line="+8"/>
        <source>Excellent and useful scripts</source>
        <translation>Scripts excellents et utiles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attractive text</source>
        <translation>Texte attrayant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cascading menu</source>
        <translation>Menu en cascade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scrolling menu</source>
        <translation>Menu défilant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames killer</source>
        <translation>Sortie des cadres</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+42"/>
        <source>Search engine</source>
        <translation>Moteur de recherche</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome message</source>
        <translation>Message de bienvenue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OnMouseOver alert</source>
        <translation>Alerte au survol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OnExit message</source>
        <translation>Message de sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On enter message</source>
        <translation>Message d&apos;entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entrance confirmation</source>
        <translation>Confirmation d&apos;entrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time on page</source>
        <translation>Temps passé sur la page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bookmark reminder</source>
        <translation>Rappel de favori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black Jack</source>
        <translation>Black Jack</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poker</source>
        <translation>Poker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ping-Pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Tic-Tac-Toe</source>
        <translation>Morpion</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Battleship</source>
        <translation>Bataille navale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number guesser</source>
        <translation>Devine le nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rolling image</source>
        <translation>Image qui défile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status bar clock</source>
        <translation>Horloge dans la barre d&apos;état</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>World times</source>
        <translation>Heures du monde</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Agression</source>
        <translation>Agression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No clic</source>
        <translation>Pas de clic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not underlined</source>
        <translation>Non souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scrolling menu (Netscape)</source>
        <translation>Menu défilant (Netscape)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Radio button flash</source>
        <translation>Boutons radio clignotants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotating button</source>
        <translation>Bouton tournant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scrolling button 1</source>
        <translation>Bouton défilant 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scrolling button 2</source>
        <translation>Bouton défilant 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other</source>
        <translation>Divers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FTP client</source>
        <translation>Client FTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random midi sound</source>
        <translation>Son MIDI au hasard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon phases</source>
        <translation>Phases de la lune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quote of the day</source>
        <translation>Citation du jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hidden message</source>
        <translation>Message caché</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DHTML scripts</source>
        <translation>Scripts DHTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tetris</source>
        <translation>Tetris</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Content change</source>
        <translation>Contenu changeant</translation>
    </message>
</context>
<context>
    <name>SearchResultsDock</name>
    <message>
        <location filename="../src/site/searchresultsdock.cpp" line="+38"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Replaced %1 in %2.</source>
        <translation>Remplacement de %1 dans %2.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+192"/>
        <location line="+113"/>
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-304"/>
        <location line="+192"/>
        <location line="+112"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <location line="-301"/>
        <source>Cancelled: the files after these were left as they were.</source>
        <translation>Annulé&#xa0;: les fichiers suivants ont été laissés tels quels.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Left as they were (%n file(s)):</source>
        <translation>
            <numerusform>Laissés tels quels (%n fichier)&#xa0;:</numerusform>
            <numerusform>Laissés tels quels (%n fichiers)&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make the checked changes</source>
        <translation>Faire les modifications cochées</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>%1 in %2</source>
        <comment>matches in files</comment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search results - searching: %1 so far</source>
        <translation>Résultats de la recherche - recherche en cours&#xa0;: %1 pour l&apos;instant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search results - stopped: %1 (%2)</source>
        <translation>Résultats de la recherche - arrêtée&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Search results - %1 (%2)</source>
        <translation>Résultats de la recherche - %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n file(s) searched</source>
        <translation>
            <numerusform>%n fichier parcouru</numerusform>
            <numerusform>%n fichiers parcourus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n skipped (binary or too large)</source>
        <translation>
            <numerusform>%n ignoré (binaire ou trop grand)</numerusform>
            <numerusform>%n ignorés (binaires ou trop grands)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n could not be read</source>
        <translation>
            <numerusform>%n illisible</numerusform>
            <numerusform>%n illisibles</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>«&#xa0;%1&#xa0;» dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Replacing in files...</source>
        <translation>Remplacement dans les fichiers...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: its window changed since the preview</source>
        <translation>%1&#xa0;: sa fenêtre a changé depuis l&apos;aperçu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: it was opened in a window after the preview</source>
        <translation>%1&#xa0;: il a été ouvert dans une fenêtre après l&apos;aperçu</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+13"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1: it changed on disk since the preview</source>
        <translation>%1&#xa0;: il a changé sur le disque depuis l&apos;aperçu</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Search results - replaced %1 in %2</source>
        <translation>Résultats de la recherche - remplacement de %1 dans %2</translation>
    </message>
</context>
<context>
    <name>SearchResultsModel</name>
    <message numerus="yes">
        <location filename="../src/site/searchresultsmodel.cpp" line="+156"/>
        <source>%1 (%n match(es), open in a window)</source>
        <translation>
            <numerusform>%1 (%n occurrence, ouvert dans une fenêtre)</numerusform>
            <numerusform>%1 (%n occurrences, ouvert dans une fenêtre)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%n match(es))</source>
        <translation>
            <numerusform>%1 (%n occurrence)</numerusform>
            <numerusform>%1 (%n occurrences)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After</source>
        <translation>Après</translation>
    </message>
</context>
<context>
    <name>ShellFileList</name>
    <message>
        <location filename="../src/shell/shellfilelist.cpp" line="-127"/>
        <location line="+88"/>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>New folder (%1)</source>
        <translation>Nouveau dossier (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <location filename="../src/site/sitecheck.cpp" line="+310"/>
        <source>The page has no title.</source>
        <translation>La page n&apos;a pas de titre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>External link not checked: %1</source>
        <translation>Lien externe non vérifié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; leads out of the site&apos;s folder.</source>
        <translation>«&#xa0;%1&#xa0;» mène hors du dossier du site.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No anchor &quot;%1&quot; in %2.</source>
        <translation>Pas d&apos;ancre «&#xa0;%1&#xa0;» dans %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No page links to this file.</source>
        <translation>Aucune page ne mène à ce fichier.</translation>
    </message>
</context>
<context>
    <name>SpecialCharacters</name>
    <message>
        <location filename="../src/document/specialcharacters.cpp" line="+231"/>
        <source>Would you like to convert special characters to HTML tags?</source>
        <translation>Voulez-vous convertir les caractères spéciaux en entités HTML&#x202f;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Converting special characters...</source>
        <translation>Conversion des caractères spéciaux...</translation>
    </message>
</context>
<context>
    <name>SpecialCharsWindow</name>
    <message>
        <location filename="../src/dialogs/specialcharswindow.cpp" line="+28"/>
        <source>(space)</source>
        <translation>(espace)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Special characters</source>
        <translation>Caractères spéciaux</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Character</source>
        <translation>&amp;Caractère</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Tag:</source>
        <translation>&amp;Entité&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <location filename="../src/document/spelling.cpp" line="+88"/>
        <source>The spelling dictionary &quot;%1&quot; is not installed; the page&apos;s language is used instead.</source>
        <translation>Le dictionnaire «&#xa0;%1&#xa0;» n&apos;est pas installé&#x202f;; la langue de la page est utilisée à la place.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spelling is not checked: no dictionary is installed (Debian: hunspell-en-us, hunspell-fr or another hunspell dictionary).</source>
        <translation>L&apos;orthographe n&apos;est pas vérifiée&#xa0;: aucun dictionnaire n&apos;est installé (Debian&#xa0;: hunspell-en-us, hunspell-fr ou un autre dictionnaire hunspell).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The spelling dictionary &quot;%1&quot; could not be read.</source>
        <translation>Le dictionnaire «&#xa0;%1&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The word &quot;%1&quot; could not be added to %2; it is accepted until the program ends.</source>
        <translation>Le mot «&#xa0;%1&#xa0;» n&apos;a pas pu être ajouté à %2&#x202f;; il est accepté jusqu&apos;à la fin du programme.</translation>
    </message>
</context>
<context>
    <name>StartTag</name>
    <message>
        <location filename="../src/document/starttag.cpp" line="+98"/>
        <source>no tag starts here</source>
        <translation>aucune balise ne commence ici</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;&lt;&quot; is not followed by an element name</source>
        <translation>«&#xa0;&lt;&#xa0;» n&apos;est pas suivi d&apos;un nom d&apos;élément</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+38"/>
        <source>the tag has no closing &quot;&gt;&quot;</source>
        <translation>la balise n&apos;a pas de «&#xa0;&gt;&#xa0;» fermant</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+49"/>
        <source>a &quot;&lt;&quot; comes before the tag&apos;s closing &quot;&gt;&quot;</source>
        <translation>un «&#xa0;&lt;&#xa0;» précède le «&#xa0;&gt;&#xa0;» qui ferme la balise</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>the quote that opens this value is never closed</source>
        <translation>le guillemet qui ouvre cette valeur n&apos;est jamais fermé</translation>
    </message>
</context>
<context>
    <name>StyleSheetDialog</name>
    <message>
        <location filename="../src/dialogs/stylesheetdialog.cpp" line="+67"/>
        <source>Style sheet sample</source>
        <translation>Exemple de feuille de style</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <location filename="../src/dialogs/tabledialog.cpp" line="+6"/>
        <source>Tables</source>
        <translation>Tableaux</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Rows:</source>
        <translation>&amp;Lignes&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Columns:</source>
        <translation>&amp;Colonnes&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell &amp;spacing:</source>
        <translation>&amp;Espacement des cellules&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell&amp;padding:</source>
        <translation>&amp;Marge des cellules&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Border:</source>
        <translation>&amp;Bordure&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Table &amp;width:</source>
        <translation>Lar&amp;geur du tableau&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Table &amp;height:</source>
        <translation>&amp;Hauteur du tableau&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Table &amp;title:</source>
        <translation>&amp;Titre du tableau&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Backgrou&amp;nd color:</source>
        <translation>Couleur du &amp;fond&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table b&amp;orders color:</source>
        <translation>Couleur des bor&amp;dures&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border d&amp;ark color:</source>
        <translation>Couleur &amp;sombre de la bordure&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border &amp;light color:</source>
        <translation>Couleur claire de la bord&amp;ure&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Background &amp;image:</source>
        <translation>&amp;Image de fond&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H&amp;eading cells row</source>
        <translation>Ligne de cellules d&apos;e&amp;n-tête</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tables are really useful to set the layout of your pages. You can do almost anything with them. This dialog allows you to set some of its properties. See HTML reference for more.</source>
        <translation>Les tableaux sont très utiles pour la mise en page. On peut presque tout faire avec eux. Cette boîte de dialogue en règle quelques propriétés&#x202f;; la référence HTML en dit plus.</translation>
    </message>
</context>
<context>
    <name>TableTemplatesDialog</name>
    <message>
        <location filename="../src/dialogs/tabletemplatesdialog.cpp" line="+15"/>
        <source>Table templates</source>
        <translation>Modèles de tableaux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please choose the template that meets your needs. Note that you change all the parameters once inserted in the editor.</source>
        <translation>Choisissez le modèle qui répond à vos besoins. Vous pourrez en changer tous les paramètres une fois inséré dans l&apos;éditeur.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Template %1</source>
        <translation>Modèle %1</translation>
    </message>
</context>
<context>
    <name>TextAreaDialog</name>
    <message>
        <location filename="../src/dialogs/textareadialog.cpp" line="+15"/>
        <source>Multiline text box</source>
        <translation>Zone de texte multiligne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multiline textbox allows to enter comments, questions, etc.</source>
        <translation>La zone de texte multiligne permet de saisir des commentaires, des questions, etc.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Box name:</source>
        <translation>&amp;Nom de la zone&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Lines:</source>
        <translation>&amp;Lignes&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Box &amp;width:</source>
        <translation>La&amp;rgeur de la zone&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Default text:</source>
        <translation>Texte par &amp;défaut&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TextBoxDialog</name>
    <message>
        <location filename="../src/dialogs/textboxdialog.cpp" line="+13"/>
        <source>Textbox and password box</source>
        <translation>Zone de texte et zone de mot de passe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use textbox if you only need one line of text. Password box hides text (ex: ****).</source>
        <translation>Utilisez la zone de texte pour une seule ligne de texte. La zone de mot de passe masque le texte (ex.&#xa0;: ****).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box type</source>
        <translation>Type de zone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Te&amp;xtbox</source>
        <translation>Zone de te&amp;xte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Password box</source>
        <translation>Zone de mot de &amp;passe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Box name:</source>
        <translation>&amp;Nom de la zone&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Default text:</source>
        <translation>Texte par &amp;défaut&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Max text length:</source>
        <translation>Longueur &amp;maximale&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Box &amp;width:</source>
        <translation>&amp;Largeur de la zone&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <location filename="../src/core/textcodec.cpp" line="+525"/>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 avec BOM</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Mixed</source>
        <comment>line ends of more than one kind</comment>
        <translation>Mixtes</translation>
    </message>
</context>
<context>
    <name>TextMatcher</name>
    <message>
        <location filename="../src/site/textmatcher.cpp" line="+136"/>
        <source>Type the text to look for.</source>
        <translation>Tapez le texte à rechercher.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The text to look for cannot hold a line break.</source>
        <translation>Le texte à rechercher ne peut pas contenir de saut de ligne.</translation>
    </message>
</context>
<context>
    <name>ToolCommands</name>
    <message>
        <location filename="../src/shell/toolcommands.cpp" line="+48"/>
        <source>No program could be started to show %1.</source>
        <translation>Aucun programme n&apos;a pu être lancé pour afficher %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The FTP client could not be started.</source>
        <translation>Le client FTP n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The FTP client %1 could not be started.</source>
        <translation>Le client FTP %1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No web browser could be started to show %1. Choose one in the preferences.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher %1. Choisissez-en un dans les préférences.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The browser %1 could not be started. Check its path in the preferences.</source>
        <translation>Le navigateur %1 n&apos;a pas pu être lancé. Vérifiez son chemin dans les préférences.</translation>
    </message>
</context>
<context>
    <name>ToolbarLayout</name>
    <message>
        <location filename="../src/shell/toolbarlayout.cpp" line="+124"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
