CREATE TABLE tabDIYTable23 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F234 varchar(30) NULL,
	F235 nvarchar(100) NULL,
	F236 nvarchar(50) NULL,
	F237 float NULL,
	F238 datetime NULL
)

Create CLUSTERED Index tabDIYTable23_ID on tabDIYTable23(ID,iOrd)
