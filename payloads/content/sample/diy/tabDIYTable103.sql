CREATE TABLE tabDIYTable103 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F707 nvarchar(20) NULL,
	F708 nvarchar(50) NULL,
	F709 datetime NULL,
	F710 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable103_ID on tabDIYTable103(ID)
Create NONCLUSTERED Index I_tabDIYTable103_FVR on tabDIYTable103(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
