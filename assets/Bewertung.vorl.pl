<html>
<head>{ERGB}<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<link rel="stylesheet" type="text/css" href="styles.css">
<title>Wynik</title>
</head>
<body class="ergebnis">
<p class="logo" align="center"><img src="logo.png"></p>
<table class="karte" width="100%" cellspacing="0" cellpadding="10">
<tr>
<td class="gesicht" width="150" align="center" valign="middle"><img src="{BILD}.png" width="128" height="128"></td>
<td class="zahlen" valign="top">
<p class="lektion">{NAME}</p>
<table class="werte" cellspacing="0" cellpadding="3">
<tr><td class="was">Tonacja, pięciolinia</td><td class="wert">{TONA}, {SYST}</td></tr>
<tr><td class="was">Dobre nuty</td><td class="wert">{ANZA} z {MAXI}</td></tr>
<tr><td class="was">Błędy</td><td class="wert">{FALS}</td></tr>
<tr><td class="was">Czas</td><td class="wert">{ZEIT} z {MAXZ} s</td></tr>
</table>
<p class="urteil-{BILD}">{KOMM}</p>
<p class="bestanden">{BEST}</p>
<p class="code">{CODE}</p>
</td>
</tr>
</table>
</body>
</html>
