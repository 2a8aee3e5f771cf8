CREATE TABLE tabDIYTable5 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F121 varchar(30) NULL,
	F122 nvarchar(50) NULL,
	F123 nvarchar(50) NULL,
	F124 nvarchar(20) NULL,
	F125 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable5_ID on tabDIYTable5(ID,iOrd)
