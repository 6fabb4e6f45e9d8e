# The graphic receipt of an open service order: the one row of IMPEOS_IMPEOS.
caption "Comprovante de Ordem de Serviço" number=CODIGO
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9
detail height=120
field NOME x=0 y=0 w=130 h=6 size=12 bold
field FONE x=0 y=6 w=130 h=4
field END x=0 y=10 w=130 h=4
field CIDADE x=0 y=14 w=190 h=4
text "COMPROVANTE" x=130 y=0 w=60 h=6 size=12 bold align=right
field CODIGO x=130 y=6 w=60 h=6 size=12 bold align=right
line x=0 y=19 w=190 h=0 pen=0.3
text "Cliente:" x=0 y=21 w=22 h=4 bold
field O1 x=23 y=21 w=110 h=4
text "Abertura:" x=135 y=21 w=20 h=4 bold
field O2 x=156 y=21 w=20 h=4
field O23 x=176 y=21 w=14 h=4
text "Endereço:" x=0 y=26 w=22 h=4 bold
field O6 x=23 y=26 w=110 h=4
field O7 x=135 y=26 w=55 h=4
text "Cidade:" x=0 y=31 w=22 h=4 bold
field O19 x=23 y=31 w=60 h=4
field O20 x=84 y=31 w=10 h=4
text "Telefone:" x=95 y=31 w=20 h=4 bold
field O4 x=116 y=31 w=35 h=4
field O5 x=152 y=31 w=38 h=4
text "Contato:" x=0 y=36 w=22 h=4 bold
field O3 x=23 y=36 w=60 h=4
text "Atendido por:" x=95 y=36 w=25 h=4 bold
field O10 x=121 y=36 w=69 h=4
text "Local:" x=0 y=41 w=22 h=4 bold
field O8 x=23 y=41 w=110 h=4
field O9 x=135 y=41 w=55 h=4
text "Atendimento:" x=0 y=46 w=25 h=4 bold
field O11 x=26 y=46 w=60 h=4
text "Equipamento:" x=0 y=51 w=25 h=4 bold
field O13 x=26 y=51 w=50 h=4
text "Marca:" x=77 y=51 w=14 h=4 bold
field O14 x=92 y=51 w=35 h=4
text "Série:" x=128 y=51 w=14 h=4 bold
field O15 x=143 y=51 w=47 h=4
text "Modelo:" x=0 y=56 w=25 h=4 bold
field T1 x=26 y=56 w=60 h=4
text "Acessórios:" x=87 y=56 w=22 h=4 bold
field O22 x=110 y=56 w=80 h=4
text "Problema:" x=0 y=61 w=25 h=4 bold
field O16 x=26 y=61 w=164 h=12 wrap
field XX x=0 y=76 w=190 h=20 size=8 wrap
line x=20 y=110 w=60 h=0
text "Cliente" x=20 y=111 w=60 h=4 align=center
line x=110 y=110 w=60 h=0
text "Responsável" x=110 y=111 w=60 h=4 align=center
