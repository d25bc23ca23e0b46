<html>
<head>{ERGB}<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<link rel="stylesheet" type="text/css" href="styles.css">
<title>Resultado</title>
</head>
<body class="ergebnis">
<p class="logo" align="center"><img src="logo.png"></p>
<table class="karte" width="100%" cellspacing="0" cellpadding="10">
<tr>
<td class="gesicht" width="150" align="center" valign="middle"><img src="{BILD}.png" width="128" height="128"></td>
<td class="zahlen" valign="top">
<p class="lektion">{NAME}</p>
<table class="werte" cellspacing="0" cellpadding="3">
<tr><td class="was">Tonalidad, pentagrama</td><td class="wert">{TONA}, {SYST}</td></tr>
<tr><td class="was">Notas acertadas</td><td class="wert">{ANZA} de {MAXI}</td></tr>
<tr><td class="was">Errores</td><td class="wert">{FALS}</td></tr>
<tr><td class="was">Tiempo</td><td class="wert">{ZEIT} de {MAXZ} segundos</td></tr>
</table>
<p class="urteil-{BILD}">{KOMM}</p>
<p class="bestanden">{BEST}</p>
<p class="code">{CODE}</p>
</td>
</tr>
</table>
</body>
</html>
